#pragma once

#include "platform/scene/object.h"

namespace brinko {

enum class ForceMode {
  /// These two act for one physics step.
  Force,
  Acceleration,
  /// These two act at once.
  Impulse,
  VelocityChange,
};

/// Moves its object by gravity, forces and the solid colliders on and below it, and makes those
/// colliders report contacts (see handlers.h). Setting the object's transform moves it at any time.
class Rigidbody final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// A kinematic body ignores all three.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  /// Locks every axis. Unlike a kinematic body, it still reports collisions with fixed things.
  void Freeze();
  bool IsSimulated() const;

  /// Moves only by its transform.
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  /// The share of speed that is lost in a second, roughly.
  float drag = 0;
  float angularDrag = 0.05f;
  /// By world axis.
  glm::bvec3 freezePosition{false};
  glm::bvec3 freezeRotation{false};

  Vec3 velocity{0};
  /// In radians a second.
  Vec3 angularVelocity{0};
  float maxAngularSpeed = 7;
  /// Added in every step.
  Vec3 constantForce{0};

 private:
  friend class Dynamics;

  /// What the next step adds.
  Vec3 pendingVelocity{0};
  Vec3 pendingAngularImpulse{0};
};

}  // namespace brinko
