/*
 * Moves a pressed object with the pointer and reports each stage to the callbacks. The pointer's
 * pixel is stored at the press and at each drag, and the release and the ray casts work from that
 * stored one. One delayed step in `Start` sets the `ready` flag that moving, scaling and releasing
 * wait for.
 */
#include "challenges/widgets/drag/drag_3d_simple.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace brinko {

void Drag3DSimple::Start() {
  After(1, [this] {
    *ready = true;
    initialScale = object->LocalScale();
    initialPosition = object->Position();
  });
}

void Drag3DSimple::OnPress() {
  mousePos = Input::PointerPosition();
  Scale(1, scalePercentageOnClick, 0.25f);
  actionOnMouseDown(*this);
  // Stopped last, so that a return begun by the callback cannot pull against the drag either.
  interpolatingMovement.Stop();
}

void Drag3DSimple::OnPressDrag() {
  if (!*ready) return;
  mousePos = Input::PointerPosition();
  object->SetPosition(perspectiveProjection ? GetWorldPositionOnPlane(mousePos, object->Position())
                                            : PointerAtOwnDepth());
  actionOnMouseDrag(*this);
}

void Drag3DSimple::OnRelease() {
  if (!*ready) return;
  // The hits are gathered before the callback, which can then read them.
  lastHits2D = Physics::OverlapPoint2D(PointerAtOwnDepth());
  CastRay(0.25f);
  actionOnMouseUp(*this);
  Scale(scalePercentageOnClick, 1, 0.1f);
}

void Drag3DSimple::ReturnToInitialPosition() {
  RunInstead(*this, interpolatingMovement,
             OverTime(0.125f, [this, from = object->Position()](float t) {
               // `from` is fixed at the call, but `initialPosition` is read at each step, so a
               // change on the way is followed.
               object->SetPosition(glm::mix(from, initialPosition, LerpUtils::EaseOut(t)));
             }));
}

Vec3 Drag3DSimple::GetWorldPositionOnPlane(Vec2 pixel, Vec3 worldPoint) {
  const Camera& camera = *Camera::Main();
  // The point's own depth on the screen, given back with another pixel, keeps the result on its
  // plane.
  return camera.ScreenToWorld(Vec3(pixel, camera.WorldToScreen(worldPoint).z));
}

Vec3 Drag3DSimple::PointerAtOwnDepth() const {
  const Vec3 position = object->Position();
  return {Vec2(GetWorldPositionOnPlane(mousePos, position)), position.z};
}

void Drag3DSimple::CastRay(float setBack) {
  // Without a target, the 3D hits stay as they were.
  if (!rayTarget) return;
  const Vec3 start = rayTarget->Position() - Camera::Main()->object->Forward() * setBack;
  lastHits3D =
      Physics::RaycastAll({GetWorldPositionOnPlane(mousePos, start), object->Forward()}, 100);
}

void Drag3DSimple::Scale(float from, float to, float seconds) {
  // Before the first second is over there is no measured scale to multiply.
  if (!scaleOnClick || !*ready) return;
  RunInstead(*this, scaleAnimation, OverTime(seconds, [this, from, to](float t) {
    // Factors apply to the first scale, not the present one, so repeated presses do not add up.
    object->SetLocalScale(initialScale * Lerp(from, to, LerpUtils::EaseOut(t)));
  }));
}

}  // namespace brinko
