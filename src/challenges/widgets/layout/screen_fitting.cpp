/*
 * Fits cameras and objects to the shape of the screen. CameraSizeFixer, CameraRect and FitInParent
 * reapply their result every frame, while the others work at Start, or when UpdatePosition is
 * called.
 */
#include "challenges/widgets/layout/screen_fitting.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"

namespace brinko {

void CameraSizeFixer::Start() {
  if (const auto camera = object->Get<Camera>()) {
    sourceFov = camera->fieldOfView;
    sourceSize = camera->orthographicSize;
  }
}

void CameraSizeFixer::LateUpdate() {
  const Ref<Camera> camera = object->Get<Camera>();
  if (!camera) return;
  // A size that is still the one set here must not be widened again.
  if (animatedSize && camera->orthographicSize != appliedSize)
    sourceSize = camera->orthographicSize;

  // For a source aspect of 0.75 on a 1000 by 2000 screen this is 1.5; wider screens stay at 1.
  const float widening = std::max(sourceAspectRatio * Screen::Height() / Screen::Width(), 1.0f);
  if (camera->orthographic) {
    camera->orthographicSize = appliedSize = widening * sourceSize;
  } else {
    // The visible extent grows with the tangent of half the angle, not with the angle: 60 degrees
    // widened by 1.5 become about 82.
    camera->fieldOfView = 2 * std::atan(widening * std::tan(sourceFov * kDegToRad / 2)) * kRadToDeg;
  }
}

void CameraAspectRationFixer::Start() {
  Rect& viewport = object->Get<Camera>()->viewport;
  const Vec2 pixels = viewport.size * Screen::Size();
  // The largest width whose height still fits: 1000 by 2000 pixels with a ratio of 1.5 become 1000
  // by 1500, centred.
  const float width = std::min(pixels.x, pixels.y / aspect_ratio);
  const Vec2 size = Vec2(width, width * aspect_ratio) / Screen::Size();
  viewport = {viewport.Center() - size / 2.0f, size};
}

void CameraRect::Update() {
  const Rect pixels = Ui::ScreenRect(*object);
  targetCamera->viewport = {pixels.min / Screen::Size(), pixels.size / Screen::Size()};
}

void FitToAspectRatio::Start() {
  const float ratio = Camera::Main()->Aspect() / aspectRatioModifier;
  const auto factors = [&](float power) {
    // Axes that are not chosen get the factor 1. A ratio of 4 doubles a scale.
    return glm::mix(Vec3(1), Vec3(std::pow(ratio, power)), axes);
  };
  if (property == Property::Scale) {
    object->SetLocalScale(object->LocalScale() * factors(0.5f));
  } else {
    object->SetPosition(object->Position() * factors(0.75f));
  }
}

void PositionateScreenBorder3D::UpdatePosition() {
  const Ref<Camera> camera = Camera::Main();
  const bool right = screenPosition == ScreenPositions::RIGHT;
  if (!camera || (!right && screenPosition != ScreenPositions::LEFT)) return;
  Vec3 position = object->Position();
  // In a perspective view the edge's x depends on the distance, taken here along z.
  const float depth = std::abs(position.z - camera->object->Position().z);
  position.x = camera->ViewportToWorld({right ? 1 : 0, 0, depth}).x;
  object->SetPosition(position);
}

void FitInParent::Update() {
  const float width = object->Rect().Width();
  const float room = object->Parent()->Rect().Width();
  // An element 300 wide in a parent of 240 gets 0.8, and returns to 1 once it fits.
  object->SetLocalScale(width > room && width > 0 ? room / width : 1);
}

}  // namespace brinko
