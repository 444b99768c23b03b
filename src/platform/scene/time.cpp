/*
 * Reads the one shared clock. Unscaled time comes from the frame count, so the scale never touches
 * it: frame 90 is 1.5 seconds.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/clock.h"

namespace brinko {

constinit detail::Clock detail::clock;

float Time::Now() {
  return static_cast<float>(detail::clock.now);
}
float Time::Delta() {
  return kFrame * detail::clock.scale;
}
double Time::PreciseNow() {
  return detail::clock.now;
}
double Time::UnscaledNow() {
  return static_cast<double>(detail::clock.frame) / kFramesPerSecond;
}
float Time::SinceSceneLoad() {
  return detail::clock.now - detail::clock.sceneLoadedAt;
}
int64_t Time::Frame() {
  return detail::clock.frame;
}
float Time::Scale() {
  return detail::clock.scale;
}
void Time::SetScale(float scale) {
  // A negative scale becomes 0, so `Delta` is never negative.
  detail::clock.scale = std::max(scale, 0.0f);
}

}  // namespace brinko
