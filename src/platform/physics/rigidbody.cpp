/*
 * Turns forces and torques into changes of speed, at once or saved up for the next physics step,
 * and enrols the body with `Space3D` while it is enabled.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/space_3d.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

bool IsGradual(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

bool HeedsMass(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

void Rigidbody::OnEnable() {
  World::Get<Space3D>().Add(*this);
}

void Rigidbody::OnDisable() {
  World::Get<Space3D>().Remove(*this);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!IsSimulated()) return;
  if (HeedsMass(mode)) force /= mass;
  if (IsGradual(mode)) {
    pendingVelocity += force * Time::kPhysicsStep;
  } else {
    velocity += force;
  }
}

// Unlike a force, a torque is not divided by mass here: the modes that heed mass gather in
// `pendingAngularImpulse`, while the others change `angularVelocity` at once, `Acceleration` by
// one step's share.
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!IsSimulated()) return;
  if (IsGradual(mode)) torque *= Time::kPhysicsStep;
  (HeedsMass(mode) ? pendingAngularImpulse : angularVelocity) += torque;
}

void Rigidbody::Freeze() {
  freezePosition = freezeRotation = glm::bvec3(true);
}

bool Rigidbody::IsSimulated() const {
  return !isKinematic && mass > 0 && !(glm::all(freezePosition) && glm::all(freezeRotation));
}

}  // namespace brinko
