#include "platform/tracking/tracking_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/tracking/tracker.h"
#include "platform/tracking/vision/recognizer.h"
#include "platform/video/camera_feed.h"

namespace brinko {

void TrackingCamera::OnEnable() {
  Tracker::Instance().SetEye(object);
}

void TrackingCamera::LateUpdate() {
  Show(World::Get<CameraFeed>().Picture());
}

void TrackingCamera::OnDisable() {
  Tracker& tracker = Tracker::Instance();
  if (tracker.eye == object) tracker.SetEye({});
  Show(nullptr);
}

void TrackingCamera::Show(const Asset<Texture>& picture) {
  const Ref<Camera> camera = object->Get<Camera>();
  if (!camera) return;
  if (picture) {
    if (!hasPicture) ownFieldOfView = camera->fieldOfView;
    const Vec2 size = picture->Size();
    // The background is cropped to cover the camera's rectangle.
    const float shownHeight = std::min(size.y, size.x / camera->Aspect());
    camera->fieldOfView = 2 * std::atan(shownHeight / 2 / AssumedFocalLength(size)) * kRadToDeg;
  } else if (hasPicture) {
    camera->fieldOfView = ownFieldOfView;
  }
  hasPicture = bool(picture);
  camera->background = cover ? cover : picture ? picture : calmBackground;
}

void TrackingCamera::SetCover(Asset<Texture> picture) {
  cover = std::move(picture);
  Show(IsEnabled() && object->IsActive() ? World::Get<CameraFeed>().Picture() : nullptr);
}

void CameraCover::SetPicture(Asset<Texture> shown) {
  picture = std::move(shown);
  if (object->IsActive()) OnEnable();
}

void CameraCover::OnEnable() {
  if (const Ref<TrackingCamera> eye = object->GetInParents<TrackingCamera>())
    eye->SetCover(picture);
}

void CameraCover::OnDisable() {
  if (const Ref<TrackingCamera> eye = object->GetInParents<TrackingCamera>())
    eye->SetCover(nullptr);
}

}  // namespace brinko
