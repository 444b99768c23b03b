#pragma once

#include "platform/base/math.h"

namespace brinko::MotionEffects {

/// One step of a spring towards `target`. `drag` is the share of the velocity that is kept.
inline Vec3 LerpSpring(Vec3 current, Vec3 target, Vec3& velocity, float drag, float strength) {
  velocity = velocity * drag + (target - current) * strength;
  return current + velocity;
}

}  // namespace brinko::MotionEffects
