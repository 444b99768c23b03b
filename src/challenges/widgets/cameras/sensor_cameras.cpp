/*
 * Turns a camera by the device's sensors, with dragging as the control that is there in any case.
 * `OrientationMan` picks one sensor control at the start and keeps what it added in a list, so
 * that all of it is switched together. The controls then set or turn their object's rotation in
 * each frame on their own.
 */
#include "challenges/widgets/cameras/sensor_cameras.h"

#include "behaviours/compass_jni.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "platform/input/input.h"
#include "shell/brinko_reminder_play_challenge.h"

namespace brinko {
namespace {

Quat CompassRotation() {
  return LookRotation(Normalized(Input::Acceleration().value_or(kForward)),
                      Normalized(Input::Compass().value_or(kUp)));
}

GyroscopeReading ReadGyroscope() {
  return Input::Gyroscope().value_or(GyroscopeReading());
}

}  // namespace

void OrientationMan::Start() {
  auto& reminder = BrinkoReminderPlayChallenge::Shared();
  reminder.dontResetUntilClose = true;
  reminder.reminderPlayChallengeStop = true;

  controls.emplace_back(object->Add<NoGyro>());
  const bool compass = CompassJNI::IsSupported();
  // A gyroscope with a compass gives `CameraGyroscope`, a gyroscope alone `GyroscopeAcc`, and a
  // compass alone `CompassJNI`. With neither, only dragging is left.
  if (!Input::Gyroscope()) {
    if (compass) controls.emplace_back(object->Add<CompassJNI>());
  } else if (compass) {
    controls.emplace_back(object->Add<CameraGyroscope>());
  } else {
    controls.emplace_back(object->Add<GyroscopeAcc>());
  }
}

void OrientationMan::SwitchControls(bool on) {
  for (const Ref<Component>& control : controls) {
    // `CameraGyroscope` may have removed itself since.
    if (control) control->SetEnabled(on);
  }
}

void CameraGyroscope::Start() {
  initialYAngle = object->Euler().y;
  BrinkoReminderPlayChallenge::Shared().usingGyroscope = true;
  Run(CheckResponse(object->Rotation()));
}

void CameraGyroscope::Update() {
  const Quat rotation = FromEuler({90, 180, 0}) * ReadGyroscope().attitude * FromEuler({0, 0, 180});
  // Kept from before the calibration, so that calibrating twice does not add up. At 120 with a
  // first heading of 30, the calibration becomes 90, and the view is back at 30.
  appliedGyroYAngle = ToEuler(rotation).y;
  object->SetRotation(AngleAxis(-calibrationYAngle, kUp) * rotation);
}

Task CameraGyroscope::CheckResponse(Quat initialRotation) {
  for (int reading = 0; reading < 3; ++reading) {
    co_await Seconds(0.1f);
    // One reading that is not zero proves the sensor alive. After three zeros, 0.3 seconds in, the
    // rotation from before the first update is put back.
    if (ReadGyroscope().rotationRate.y != 0) co_return;
  }
  object->SetRotation(initialRotation);
  DestroyComponent();
}

void GyroscopeAcc::Start() {
  BrinkoReminderPlayChallenge::Shared().usingGyroscope = true;
}

void GyroscopeAcc::Update() {
  object->Rotate(Vec3(Vec2(ReadGyroscope().rotationRate) * -rateMultiplier, 0));

  const Vec3 gravity = Normalized(Input::Acceleration().value_or(Vec3(0)));
  const Vec3 axis = Normalized(glm::cross(kUp, object->Up()));
  // Without gravity there is nothing to correct by, and an upright object has no axis to tilt
  // about.
  if (gravity == Vec3(0) || axis == Vec3(0)) return;
  // Compares amounts of tilt, not directions. With the device at 30 degrees and the object at 20,
  // the error is 10, and a share of 0.3 tilts the object to 23.
  const float error = Angle(gravity, -kUp) - Angle(object->Up(), kUp);
  object->SetRotation(AngleAxis(error * accelerometer_fix_amount, axis) * object->Rotation());
}

void Gyro::Reset() {
  // Undoes the present reading, so `Update` yields no rotation until the device moves.
  q0 = glm::inverse(CompassRotation());
}

void Gyro::Update() {
  object->SetRotation(q0 * CompassRotation());
}

}  // namespace brinko
