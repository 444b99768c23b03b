#pragma once

#include "platform/scene/object.h"

namespace brinko {

class CanvasGroup;
class LevelBarChallenge;
class LevelBarChallengeByScenes;

/// What lies over every challenge: the exit button and the two bars. The controller switches them.
class ChallengeInterface final : public Component {
 public:
  /// It outlives the scenes, and starts with everything hidden.
  static ChallengeInterface& Create();

  Ref<CanvasGroup> exitGroup;
  /// Holds both bars.
  Ref<CanvasGroup> barsGroup;
  Ref<CanvasGroup> progressGroup;
  Ref<LevelBarChallenge> levelBar;
  Ref<LevelBarChallengeByScenes> progressBar;

  /// Stands in for closing while its owner lives.
  std::function<void()> exitAction;
  Ref<Component> exitOwner;

 private:
  void Exit();
};

}  // namespace brinko
