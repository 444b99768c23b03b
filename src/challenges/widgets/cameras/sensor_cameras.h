#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Gives its camera whatever the device has for looking around; dragging always works. It also
/// halts the challenge's idle reminder.
class OrientationMan final : public Component {
 public:
  void Start() override;
  /// These two switch what it added, too.
  void OnEnable() override { SwitchControls(true); }
  void OnDisable() override { SwitchControls(false); }

 private:
  void SwitchControls(bool on);

  std::vector<Ref<Component>> controls;
};

/// Follows the device's attitude. It removes itself when the gyroscope gives no readings.
class CameraGyroscope final : public Component {
 public:
  /// Makes the way that the device points now the heading that the camera began with.
  void CalibrateYAngle() { calibrationYAngle = appliedGyroYAngle - initialYAngle; }

  void Start() override;
  void Update() override;

 private:
  Task CheckResponse(Quat initialRotation);

  float initialYAngle = 0;
  float appliedGyroYAngle = 0;
  float calibrationYAngle = 0;
};

/// Turns by the gyroscope's rate, and corrects its tilt by the accelerometer.
class GyroscopeAcc final : public Component {
 public:
  float rateMultiplier = 2;
  /// The share of the tilt's error that goes in each frame.
  float accelerometer_fix_amount = 0.3f;

  void Start() override;
  void Update() override;
};

/// Turns by the accelerometer and the compass alone.
class Gyro final : public Component {
 public:
  /// Takes the way that the device points now as zero.
  void Reset();

  void Start() override { Reset(); }
  void Update() override;

 private:
  Quat q0 = kNoRotation;
};

}  // namespace brinko
