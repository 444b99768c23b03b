/*
 * Animates the object's x and y scale between two sizes on press and release, and leaves z as it
 * is.
 */
#include "challenges/widgets/touch/scale_on_click.h"

namespace brinko {

void ScaleOnClick::OnPress() {
  actionOnPointerDown(*this);
  // Checked after the callback, which may itself have called `ScaleZero`.
  if (!scaleZero) Scale(initialScaleSize, scaleSize, scaleType);
}

void ScaleOnClick::OnRelease() {
  actionOnPointerUp(*this);
  if (!scaleZero) Scale(scaleSize, initialScaleSize, scaleType);
}

void ScaleOnClick::ScaleZero() {
  // Keeps a later release from scaling the thing up again.
  scaleZero = true;
  Scale(scaleSize, Vec2(0), LERP_TYPE::EXPONENTIAL);
}

void ScaleOnClick::Scale(Vec2 from, Vec2 to, LERP_TYPE curve) {
  RunInstead(*this, scaleCtrl, OverTime(duration, [this, from, to, curve](float t) {
    object->SetLocalScale(Vec3(Lerp(from, to, LerpUtils::Lerp(t, curve)), object->LocalScale().z));
  }));
}

}  // namespace brinko
