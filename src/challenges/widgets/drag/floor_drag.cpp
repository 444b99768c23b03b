/*
 * Moves things over tagged floors by casting rays from the camera through the pointer. `Drag3D`
 * sets its object right on the point that was hit, while `DragHandler3D` pushes a character
 * towards it. The latter moves only between a press that hit its target and the release.
 */
#include "challenges/widgets/drag/floor_drag.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"

namespace brinko {
namespace {

std::optional<RayHit> FloorAt(const Camera& camera, Vec2 pixel) {
  // Goes past untagged hits, so the dragged object itself does not hide the floor.
  for (const RayHit& hit : Physics::RaycastAll(camera.ScreenRay(pixel))) {
    if (hit.object->tag == kFloorTag) return hit;
  }
  return std::nullopt;
}

}  // namespace

void Drag3D::Start() {
  origin = object->Position();
  if (!Camera::Main()) LogError("No MainCamera tagged camera found");
}

void Drag3D::OnPressDrag() {
  const RayHit closest =
      FloorAt(*Camera::Main(), Input::PointerPosition()).value_or(RayHit{.point = origin});
  object->SetPosition(closest.point);
  // The shortest turn from the present upright to the floor's normal, added to the rotation it
  // has.
  object->SetRotation(FromToRotation(object->Up(), closest.normal) * object->Rotation());
  // Gravity would otherwise build up speed for as long as it is held.
  if (const auto body = object->Get<Rigidbody>()) body->velocity = Vec3(0);
}

void DragHandler3D::Update() {
  // Tested before the held state, so the first frame only finds out what was touched.
  if (Input::PointerPressed()) {
    ShootRayDown(Input::PointerPosition());
  } else if (Input::PointerHeld()) {
    ShootRay(Input::PointerPosition());
  } else {
    ShootRayUp();
  }
}

void DragHandler3D::ShootRayDown(Vec2 pixel) {
  isTouched = std::ranges::count(Physics::RaycastAll(mainCamera->ScreenRay(pixel)), target,
                                 &RayHit::object) > 0;
}

void DragHandler3D::ShootRay(Vec2 pixel) {
  if (!isTouched) return;
  if (const std::optional<RayHit> floor = FloorAt(*mainCamera, pixel)) {
    // The push shrinks with the gap: 2 units away at a speed of 3 it is 6, and 1 unit away it is
    // 3.
    target->Get<CharacterController>()->SimpleMove((floor->point - target->Position()) * speed);
  } else {
    target->SetPosition(initialPosition);
  }
}

}  // namespace brinko
