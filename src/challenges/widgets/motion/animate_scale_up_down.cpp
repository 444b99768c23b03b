/*
 * Grows and shrinks an object a step at a time, steered by two flags that Update reads. The
 * setters only switch the flags, and PlayBothAnimations chains them with a timer.
 */
#include "challenges/widgets/motion/animate_scale_up_down.h"

#include "challenges/widgets/helpers/lerp_utils.h"

namespace brinko {

void AnimateScaleUpDown::Wake() {
  if (fromZero) SetScale(0);
  // Read after the zeroing, so that with `fromZero` the rest scale is 0.
  scaleSizeOrigin = object->LocalScale().x;
}

void AnimateScaleUpDown::SetZeroScale() {
  scaleSizeOrigin = 0;
  SetScale(0);
}

void AnimateScaleUpDown::SetAnimToTarget() {
  SetNormalScale();
  goToTarget = true;
  goToOrigin = false;
}

void AnimateScaleUpDown::SetAnimToOrigin() {
  goToTarget = false;
  goToOrigin = true;
}

void AnimateScaleUpDown::PlayBothAnimations() {
  SetAnimToTarget();
  After(secondsToTarget, [this] { SetAnimToOrigin(); });
}

void AnimateScaleUpDown::Update() {
  if (goToTarget) {
    goToTarget = object->LocalScale().x < scaleSizeTarget;
    Step(1, secondsToTarget);
  }
  if (!goToOrigin) return;
  if (object->LocalScale().x >= scaleSizeOrigin) {
    Step(-1, secondsToOrigin);
  } else {
    goToOrigin = false;
    SetNormalScale();
  }
}

void AnimateScaleUpDown::Step(float direction, float seconds) {
  // Without a duration one step spans the whole target scale: with target 2, growth goes from 0 to
  // 2 at once.
  const float change = direction * (seconds > 0 ? FrameShare(seconds) : scaleSizeTarget);
  SetScale(std::max(std::min(object->LocalScale().x + change, scaleSizeTarget), 0.0f));
}

}  // namespace brinko
