/*
 * Runs timed turns through one task handle, out by blending Euler angles and back by Slerp.
 */
#include "challenges/widgets/motion/animate_init_rotation.h"

namespace brinko {

Task AnimateInitRotation::Open() {
  co_await OverTime(duration, [this](float t) {
    object->SetEuler(Lerp(initialRotation, rotation, LerpUtils::Lerp(t, rotationType)));
  });
  if (destroyScriptOnFinish) DestroyComponent();
}

void AnimateInitRotation::RestartToInitialRotationAnimated(float seconds) {
  // `from` is read at the call, so an interrupted turn goes back from where it stopped.
  RunInstead(*this, rotating, OverTime(seconds, [this, from = object->Rotation()](float t) {
    object->SetRotation(Slerp(from, FromEuler(initialRotation), LerpUtils::EaseOut(t)));
  }));
}

}  // namespace brinko
