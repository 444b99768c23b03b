#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Sends what is still queued every minute, for as long as its object is in the scene.
class BrinkoReviewLogs final : public Component {
 public:
  static constexpr float TIME_LAPSE = 60;

  /// Freezes the countdown until it is reset.
  static void StopTimer();
  static void ResetCounterReviewInternet();

  void Start() override { ResetCounterReviewInternet(); }
  void Update() override;
};

}  // namespace brinko
