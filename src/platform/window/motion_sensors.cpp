/*
 * Opens the first sensor of each kind, and on each `Feed` passes on the acceleration in units of
 * gravity and, with a gyroscope, the attitude. The attitude is summed from turning rates, which
 * drift, so the accelerometer's idea of up keeps pulling the tilt back.
 */
#include "platform/window/motion_sensors.h"

#include <SDL.h>

#include "platform/base/errors.h"
#include "platform/input/input_feed.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

using Sensor = std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)>;

/// The share of the gyroscope's drift from the vertical that gravity takes back in each frame.
constexpr float kDriftCorrection = 0.02f;

Sensor OpenSensor(SDL_SensorType type) {
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == type) return {SDL_SensorOpen(index), SDL_SensorClose};
  }
  return {nullptr, SDL_SensorClose};
}

std::optional<Vec3> Read(const Sensor& sensor) {
  std::array<float, 3> values{};
  if (!sensor || SDL_SensorGetData(sensor.get(), values.data(), Count(values)) != 0)
    return std::nullopt;
  return Vec3(values[0], values[1], values[2]);
}

}  // namespace

struct MotionSensors::Devices {
  Sensor accelerometer = OpenSensor(SDL_SENSOR_ACCEL);
  Sensor gyroscope = OpenSensor(SDL_SENSOR_GYRO);
};

MotionSensors::MotionSensors() {
  // `Devices` opens its sensors as it is made, so the subsystem has to be running first. Otherwise
  // it stays null and `Feed` does nothing.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) devices = std::make_unique<Devices>();
}

MotionSensors::~MotionSensors() = default;

void MotionSensors::Feed() {
  const auto upwards = devices ? Read(devices->accelerometer) : std::nullopt;
  // A zero reading has no direction to level by.
  if (!upwards || *upwards == Vec3(0)) return;
  // At rest the sensor reads the push that holds the device up, so the sign is turned to point
  // along gravity, with length 1.
  InputFeed::Acceleration(-*upwards / SDL_STANDARD_GRAVITY);

  const auto rate = Read(devices->gyroscope);
  if (!rate) return;
  // The rate is in the device's own axes, so the frame's small turn is multiplied on the right.
  const Quat turned = attitude.value_or(kNoRotation) * Quat(*rate * Time::kFrame);
  const Quat level = FromToRotation(turned * *upwards, {0, 0, 1});
  // The first reading is levelled fully, having no past to blend with; later ones by a small
  // share, so a shake hardly tilts the attitude. Normalizing stops rounding errors from piling up.
  attitude = glm::normalize(Slerp(kNoRotation, level, attitude ? kDriftCorrection : 1) * turned);
  InputFeed::Gyroscope({*attitude, *rate});
}

}  // namespace brinko
