/*
 * Each frame it builds a rotation from the acceleration and compass vectors, applies the
 * calibration, and turns the object to the average of the latest results.
 */
#include "behaviours/compass_jni.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace brinko {
namespace {

Quat SensedRotation() {
  const Vec3 sky = -Normalized(*Input::Acceleration());
  const Vec3 east = Normalized(glm::cross(*Input::Compass(), sky));
  const Vec3 north = glm::cross(sky, east);
  return LookRotation({east.z, north.z, sky.z}, -Vec3(east.y, north.y, sky.y));
}

}  // namespace

bool CompassJNI::IsSupported() {
  return Input::Compass() && Input::Acceleration();
}
void CompassJNI::Update() {
  if (!IsSupported()) return;
  // `q` still holds the previous frame's reading here.
  if (Input::PointerPressed()) Calib();
  q = SensedRotation();
  window.push_back(q0 * q);
  // At least one sample stays, so `Average` has something to normalise.
  while (Count(window) > std::max(samples, 1))
    window.pop_front();
  object->SetRotation(Average());
}

Quat CompassJNI::Average() const {
  // A quaternion and its negative are one rotation, and must not cancel out.
  Quat sum(0, 0, 0, 0);
  for (const Quat& sample : window)
    sum += glm::dot(sum, sample) < 0 ? -sample : sample;
  return glm::normalize(sum);
}

}  // namespace brinko
