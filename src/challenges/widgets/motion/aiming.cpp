/*
 * Turns objects to face a point at different paces: by a capped angle, by a share of what remains,
 * or at once. RotateToward calls TurnForward each frame until it returns false, and then emits its
 * event. RotateTowardsTarget disables the object's OrientationMan while it is enabled, and limits
 * the local angles after turning.
 */
#include "challenges/widgets/motion/aiming.h"

#include "challenges/widgets/cameras/sensor_cameras.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace brinko {

bool TurnForward(Object& object, Vec3 point, float maxRadians) {
  const Vec3 forward = object.Forward();
  const Vec3 wanted = Normalized(point - object.Position());
  if (wanted == Vec3(0)) return false;
  // Opposite vectors have no cross product, so the object's up serves as the axis and it can still
  // turn right round.
  const Vec3 axis = Normalized(glm::cross(forward, wanted));
  const float degrees = std::min(Angle(forward, wanted), maxRadians * kRadToDeg);
  object.SetRotation(
      LookRotation(AngleAxis(degrees, axis == Vec3(0) ? object.Up() : axis) * forward));
  // Uses the forward from before this turn, so the call that arrives still returns true and the
  // next one returns false.
  return Angle(forward, wanted) > 0.1f;
}

float RotateTowardsTarget::LimitAngle(float degrees, Vec2 limits) {
  const float min = limits.x;
  const float max = limits.y;
  if (min <= max) return std::clamp(degrees, min, max);
  // Limits {330, 30} allow 350. Of the angles between, 100 goes to 30 (70 away against 230) and
  // 200 goes to 330 (130 against 170).
  if (degrees <= max || degrees >= min) return degrees;
  return degrees - max < min - degrees ? max : min;
}

void RotateTowardsTarget::OnEnable() {
  if (const auto manager = object->Get<OrientationMan>()) manager->SetEnabled(false);
}

void RotateTowardsTarget::LateUpdate() {
  if (!target) return;
  Vec3 direction = target->Position() - object->Position();
  if (lockXEuler) direction.y = 0;
  // A target at the same place, or straight above with `lockXEuler`, gives no direction to look
  // in.
  if (direction != Vec3(0))
    object->SetRotation(Slerp(object->Rotation(), LookRotation(direction), Time::Delta() * speed));
  if (!advanced) return;
  const Vec3 local = object->LocalEuler();
  object->SetLocalEuler(
      {LimitAngle(local.x, xLimits), LimitAngle(local.y, yLimits), LimitAngle(local.z, zLimits)});
}

void RotateTowardsTarget::OnDisable() {
  if (object->IsDoomed()) return;
  if (const auto manager = object->Get<OrientationMan>()) manager->SetEnabled(true);
  // The stored rotation is empty until Start has run, so disabling earlier restores nothing.
  if (advanced && resetToInitialOnDisable && initialLocalRotation)
    object->SetLocalRotation(*initialLocalRotation);
}

void RotateToward::LateUpdate() {
  if (TurnForward(*object, At(objectsToView, index)->Position(), rotation_speed * Time::Delta()))
    return;
  if (!std::exchange(looked, true)) onObjectLooked.Emit();
  if (!lookAlways) SetEnabled(false);
}

void UniversalLookAt::Update() {
  if (!targetIsMouse) {
    if (target) object->LookAt(target->Position());
  } else if (const Ref<Camera> camera = Camera::Main()) {
    object->LookAt(camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0)));
  }
}

}  // namespace brinko
