#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/time.h"

namespace brinko {

/// A capsule that walks: it stands on floors and gentle slopes, slides along walls, and sets off
/// triggers. It moves only when told to.
class CharacterController final : public CapsuleCollider {
 public:
  void Move(Vec3 motion);
  /// Walks at a horizontal velocity, with gravity, for some time; from a physics step pass
  /// `Time::kPhysicsStep`. Tells whether it ends on the ground.
  bool SimpleMove(Vec3 velocity, float seconds = Time::Delta());

  /// As of the last move.
  bool IsGrounded() const { return grounded; }

  /// In degrees.
  float slopeLimit = 45;

 private:
  void LeaveObstacles();

  bool grounded = false;
  float fallVelocity = 0;
};

}  // namespace brinko
