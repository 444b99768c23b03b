#pragma once

#include <deque>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brinko {

/// Turns its object with a device that has a compass but no gyroscope. A touch recentres the view.
class CompassJNI final : public Component {
 public:
  /// The calibration.
  Quat q0 = glm::normalize(Quat(0.7f, 0.6f, 0.3f, -0.4f));
  /// How many frames are averaged, since a compass trembles.
  int samples = 4;

  static bool IsSupported();
  /// Makes the way that the device points now straight ahead.
  void Calib() { q0 = glm::inverse(q); }

  void Update() override;

 private:
  Quat Average() const;

  Quat q = kNoRotation;
  std::deque<Quat> window;
};

}  // namespace brinko
