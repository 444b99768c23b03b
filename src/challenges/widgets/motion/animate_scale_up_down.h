#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Grows its object evenly to a target scale, and shrinks it back to the scale that it woke with.
class AnimateScaleUpDown final : public Component {
 public:
  /// Makes it wake at, and rest at, no size at all.
  bool fromZero = false;
  float scaleSizeOrigin = 0;
  float scaleSizeTarget = 1;
  /// Seconds for each unit of scale.
  float secondsToTarget = 0;
  float secondsToOrigin = 0;
  bool goToTarget = false;
  bool goToOrigin = false;

  void SetZeroScale();
  void SetScale(float scale) { object->SetLocalScale(scale); }
  void SetNormalScale() { SetScale(scaleSizeOrigin); }
  void SetTargetScale(float scale) { scaleSizeTarget = scale; }
  void SetSecondsToTarget(float seconds) { secondsToTarget = seconds; }
  /// Starts from the rest scale.
  void SetAnimToTarget();
  void SetAnimToOrigin();
  /// Grows for `secondsToTarget`, and then shrinks.
  void PlayBothAnimations();

  void Wake() override;
  void Update() override;

 private:
  void Step(float direction, float seconds);
};

}  // namespace brinko
