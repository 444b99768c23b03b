#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brinko {

enum class LERP_TYPE { LINEAR, EASE_IN, EASE_OUT, EXPONENTIAL, SMOOTHSTEP, SMOOTHERSEP };

/// Curves from (0, 0) to (1, 1). None clamps.
namespace LerpUtils {

inline float EaseIn(float t) {
  return 1 - std::cos(t * kPi / 2);
}
inline float EaseOut(float t) {
  return std::sin(t * kPi / 2);
}
inline float Exponential(float t) {
  return t * t;
}
inline float Smoothstep(float t) {
  return t * t * (3 - 2 * t);
}
inline float Smootherstep(float t) {
  return t * t * t * (t * (6 * t - 15) + 10);
}
float Lerp(float t, LERP_TYPE type);

}  // namespace LerpUtils

/// The share of `seconds` that this frame takes; all of it when there is no time at all.
float FrameShare(float seconds);

/// Calls `step` at once and then in each frame with the share of the time that has passed, the last
/// time with exactly 1. Unlike a tween it is a task, and ends with whoever runs it.
Task OverTime(float seconds, std::function<void(float)> step);

/// Runs a task in place of the one that the handle holds.
void RunInstead(Component& owner, TaskHandle& handle, Task task);

}  // namespace brinko
