#pragma once

#include "platform/scene/signal.h"
#include "platform/scene/world.h"

namespace brinko {

/// What the coming and going of targets asks of the layers above.
struct TrackingSignals final : Service {
  static TrackingSignals& Instance() { return World::Get<TrackingSignals>(); }

  // The main scene shows (true) or hides these.

  Signal<bool> switchNNShown;
  Signal<bool> buttonsInterIntraShown;
  Signal<bool> buttonsBottomShown;
  Signal<bool> interfaceShown;

  /// A target was found while the canvas of number operations is open, and is that canvas's to use.
  Signal<> foundForOperations;
  /// The kite game is being destroyed: time to remove the kites in play.
  Signal<> kiteGameDestroyed;
};

}  // namespace brinko
