/*
 * Moves cameras and blends the sky over time, by tasks and tweens that run on after the call
 * returns. A new zoom or sky blend takes the place of the one before it, through the handle that
 * its component keeps.
 */
#include "challenges/widgets/cameras/camera_moves.h"

#include "platform/scene/easing.h"
#include "platform/scene/tween.h"

namespace brinko {

void AnimateCamera::ZoomTo(Vec3 position, float seconds, LERP_TYPE curve) {
  RunInstead(*this, zoom, OverTime(seconds, [=, this, from = object->LocalPosition()](float t) {
    object->SetLocalPosition(glm::mix(from, position, LerpUtils::Lerp(t, curve)));
  }));
}

Task CameraInit::Glide() {
  // The goal must be read before the object is moved to its starting place.
  const Vec3 end = object->Position();
  object->SetPosition(initPosition);
  co_await NextFrame();
  co_await OverTime(time, [&](float t) { object->SetPosition(glm::mix(initPosition, end, t)); });
  DestroyComponent();
}

void CameraPan::Start() {
  cam->SetPosition(start);
  if (autoPlay) Pan();
}

void CameraPan::Pan() {
  Tween::Move(cam, end, time).Easing(Ease::InOutSine).Then(*this, [this] { OnComplete.Emit(); });
}

void CameraPositions::OnDisable() {
  if (!positions.empty()) object->SetPosition(positions.front());
}

void CameraGradientUtils::UpdateGradient(SkyGradient gradient, float duration) {
  RunInstead(*this, gradientUpdate, OverTime(duration, [this, gradient](float t) {
    // Each step blends from the sky as it now is, not from the first one, which makes the change
    // fast at the start and keeps the horizon.
    SkyGradient sky = Environment::Current().sky.value_or(SkyGradient());
    sky.top = Lerp(sky.top, gradient.top, t);
    sky.bottom = Lerp(sky.bottom, gradient.bottom, t);
    SetCameraGradient(sky);
  }));
}

}  // namespace brinko
