#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {

class CanvasGroup;
class LevelBarChallenge;
class LevelBarChallengeByScenes;

/// What lies over every challenge: the exit button and the two bars. The controller switches them.
/// The button closes the open views, and then leaves; whether leaving finishes the activity is
/// `Activity::exitFinishes`.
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

  /// What the exit button closes before it leaves, the last first.
  struct View {
    Ref<Component> owner;
    std::function<void()> close;
  };
  std::vector<View> views;

 private:
  void Exit();
};

}  // namespace brinko
