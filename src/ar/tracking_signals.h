#pragma once

#include "platform/scene/signal.h"
#include "platform/scene/world.h"

namespace brinko {

/// What the coming and going of targets asks of the activities that live on them.
struct TrackingSignals final : Service {
  static TrackingSignals& Instance() { return World::Get<TrackingSignals>(); }

  /// A target was found while the canvas of number operations is open, and is that canvas's to use.
  Signal<> foundForOperations;
  /// The kite game is being destroyed: time to remove the kites in play.
  Signal<> kiteGameDestroyed;
};

}  // namespace brinko
