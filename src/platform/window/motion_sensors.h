#pragma once

#include <memory>
#include <optional>

#include "platform/base/math.h"

namespace brinko {

/// Passes the accelerometer and the gyroscope, where there are any, on to `InputFeed`. Readings are
/// in the device's own right-handed axes, and the attitude is none when it lies face up.
class MotionSensors final {
 public:
  MotionSensors();
  ~MotionSensors();

  /// Once for each logic frame.
  void Feed();

 private:
  struct Devices;

  std::unique_ptr<Devices> devices;
  std::optional<Quat> attitude;
};

}  // namespace brinko
