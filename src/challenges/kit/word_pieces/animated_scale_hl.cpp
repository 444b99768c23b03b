/*
 * Steps a damped spring on X and scales the object by it.
 */
#include "challenges/kit/word_pieces/animated_scale_hl.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace brinko {

void AnimatedScaleHL::FixedUpdate() {
  const float dt = Time::kPhysicsStep;
  V *= 1 - damping;
  float next = X + V * dt;
  next = std::clamp(next + stiffness * (target - next), 0.0f, 1.0f);
  // The speed comes from the clamped move, so it is 0 while X stays at a limit.
  V = (next - X) / dt;
  X = next;
  object->SetLocalScale(startScale * (1 + X * scalling));
}

}  // namespace brinko
