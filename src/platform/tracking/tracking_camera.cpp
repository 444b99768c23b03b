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
  ShowTheFeed();
}

void TrackingCamera::ShowTheFeed() {
  CameraFeed& feed = World::Get<CameraFeed>();
  if (!cover) return Show(feed.Picture());
  // Covered, the device's picture is not drawn: the field of view needs only its size, and the
  // picture that would be drawn, with the GPU's copy of it, goes until the cover does.
  feed.LetGoOfPicture();
  const std::shared_ptr<const CameraFrame> frame = feed.Latest();
  Show(nullptr, frame ? std::optional(Vec2(frame->width, frame->height)) : std::nullopt);
}

void TrackingCamera::OnDisable() {
  Tracker& tracker = Tracker::Instance();
  if (tracker.eye == object) tracker.SetEye({});
  Show(nullptr);
}

void TrackingCamera::Show(const Asset<Texture>& picture, std::optional<Vec2> covered) {
  const Ref<Camera> camera = object->Get<Camera>();
  if (!camera) return;
  const std::optional<Vec2> seen = picture ? std::optional(picture->Size()) : covered;
  if (seen) {
    if (!hasPicture) ownFieldOfView = camera->fieldOfView;
    const Vec2 size = *seen;
    // The background is cropped to cover the camera's rectangle.
    const float shownHeight = std::min(size.y, size.x / camera->Aspect());
    camera->fieldOfView = 2 * std::atan(shownHeight / 2 / AssumedFocalLength(size)) * kRadToDeg;
  } else if (hasPicture) {
    camera->fieldOfView = ownFieldOfView;
  }
  hasPicture = seen.has_value();
  camera->background = cover ? cover : picture ? picture : calmBackground;
}

void TrackingCamera::SetCover(Asset<Texture> picture) {
  cover = std::move(picture);
  if (IsEnabled() && object->IsActive()) {
    ShowTheFeed();
  } else {
    Show(nullptr);
  }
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
