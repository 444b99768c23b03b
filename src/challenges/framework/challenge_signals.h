#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/scene/world.h"

namespace brinko {

/// What the course of an activity tells the layers above.
class ChallengeSignals final : public Service {
 public:
  static ChallengeSignals& Instance() { return World::Get<ChallengeSignals>(); }

  /// An activity was touched in the camera's view, which has a second to cover itself.
  Signal<> transitionStarted;
  /// The activity's first scene is about to be asked for: time to rest the sight words.
  Signal<> opening;
  /// Whether it was right, for every answer that a game reports, with or without a card.
  Signal<bool> answered;
  /// The activity has been closed: time to forget its target and leave its camera mode.
  Signal<> closed;
};

}  // namespace brinko
