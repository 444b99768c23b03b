#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"

namespace brinko {

/// Swells what it is on while it is raised, and springs back when it is lowered; a bump kicks it
/// up for a moment. It steps with physics.
class AnimatedScaleHL final : public PhysicsStepped {
 public:
  /// Taken as it starts.
  Vec3 startScale{1};
  float bumpAmount = 10;
  float damping = 0.01f;
  /// Raised all the way, it is this much larger.
  float scalling = 0.3f;
  float stiffness = 0.1f;
  /// The speed and the amount of the rise, from 0 to 1, and what it tends to.
  float V = 0;
  float X = 0;
  float target = 0;

  void Start() override { startScale = object->LocalScale(); }

  void PushUp() { target = 1; }
  void PushDown() { target = 0; }
  void Bump() { V = bumpAmount; }

 protected:
  void FixedUpdate() override;
};

}  // namespace brinko
