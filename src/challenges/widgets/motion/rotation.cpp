/*
 * Turns objects in two ways: the Update methods adjust the current rotation or orbit, while the
 * LateUpdate methods write towards a fixed pose whatever was there before.
 */
#include "challenges/widgets/motion/rotation.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/scene/time.h"

namespace brinko {

void Rotator::Start() {
  if (randomSpeed > 0) velocity = MathUtils::RandomVector3() * randomSpeed;
}

void Rotator::Update() {
  object->Rotate(velocity * multiplier * Time::Delta());
}

void RotateTowardsObject::Update() {
  object->RotateAround(center->Position(), axis, rotationSpeed * Time::Delta());
  // Orbiting keeps the distance to the centre, so the radius is corrected apart: from 3 to 2 at
  // 0.5 a second takes two seconds.
  object->SetPosition(
      MoveTowards(object->Position(), DesiredPosition(), radiusSpeed * Time::Delta()));
}

Vec3 RotateTowardsObject::DesiredPosition() const {
  return center->Position() + Normalized(object->Position() - center->Position()) * radius;
}

void RotationLimiter::Update() {
  Quat rotation = object->Rotation();
  // This is a quaternion part, not degrees: for a pure turn about y, 0.8 means about 106 degrees.
  if (rotation.y >= rotationLimiter) return;
  rotation.y = rotationLimiter;
  // Changing one part alone breaks the unit length that a rotation needs.
  object->SetRotation(glm::normalize(rotation));
}

void FixedRotation::LateUpdate() {
  const Quat goal = FromEuler(rotationEuler);
  const float share = animated ? FrameShare(animationDuration) : 1;
  if (isLocal) {
    object->SetLocalRotation(Slerp(object->LocalRotation(), goal, share));
  } else {
    object->SetRotation(Slerp(object->Rotation(), goal, share));
  }
  if (!update) SetEnabled(false);
}

void FixTransform::LateUpdate() {
  object->SetLocalEuler(rot);
  object->SetLocalScale(scale);
  object->SetLocalPosition(pos);
}

}  // namespace brinko
