#include "challenges/widgets/cameras/touch_cameras.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr float kWheelNotch = 0.1f;
/// Degrees above or below the horizon. Past the vertical, a sideways drag would spin the view.
constexpr float kMostTilt = 80;

/// Degrees above the horizon.
float TiltOf(Vec3 forward) {
  return std::asin(std::clamp(forward.y, -1.0f, 1.0f)) / kDegToRad;
}

}  // namespace

void NoGyro::Update() {
  if (locked || !Input::PointerHeld() || Input::PointerPressed()) return;
  const Vec2 degrees = Input::PointerDelta() * speed_multiplier;
  object->Rotate({0, -degrees.x, 0}, Space::World);
  if (tiltsFreely && tiltsFreely()) {
    object->Rotate({degrees.y, 0, 0});
    return KeepFromTippingOver();
  }
  // A turn about its own x axis lowers the view by as much.
  const float tilt = TiltOf(object->Forward());
  object->Rotate({tilt - std::clamp(tilt - degrees.y, -kMostTilt, kMostTilt), 0, 0});
}

void NoGyro::KeepFromTippingOver() {
  const Vec3 up = object->Up();
  const Vec3 level = Normalized(Vec3(up.x, 0, up.z));
  if (up.y < 0 && level != Vec3(0))
    object->SetRotation(FromToRotation(up, level) * object->Rotation());
}

void CameraTouchRotation::Update() {
  if (!Input::PointerHeld()) return;
  const Vec2 step = Input::PointerAxes() * Vec2(speedH, speedV);
  if (std::abs(yaw + step.x) < MAX_HORIZONTAL_ROTATION) yaw += step.x;
  if (std::abs(pitch + step.y) < MAX_VERTICAL_ROTATION) pitch += step.y;
  object->SetEuler({pitch, yaw, 0});
}

float CameraController::ClampAngle(float angle, float min, float max) {
  if (std::abs(angle) > 360) angle -= std::copysign(360.0f, angle);
  return std::clamp(angle, min, max);
}

void CameraController::OnEnable() {
  if (!target) {
    target = Object::Create("Cam Target");
    target->SetPosition(object->Position() + object->Forward() * distance);
  }
  desiredDistance = distance = glm::distance(object->Position(), target->Position());
  xDeg = Angle(kRight, object->Right());
  yDeg = Angle(kUp, object->Up());
}

void CameraController::LateUpdate() {
  if (Input::IsHeld(MouseButton::Middle)) {
    const Vec2 drag = Input::PointerAxes();
    if (!Input::IsHeld(Key::Alt)) {
      target->SetRotation(object->Rotation());
      target->Translate(Vec3(drag * -panSpeed, 0));
    } else if (Input::IsHeld(Key::Control)) {
      Zoom(drag.y * 0.125f);
    } else {
      Orbit(drag);
    }
  }
  Zoom(Input::Wheel().y * kWheelNotch);
  distance = Lerp(distance, desiredDistance, Time::Delta() * zoomDampening);
  object->SetPosition(target->Position() - object->Forward() * distance - targetOffset);
}

void CameraController::Orbit(Vec2 drag) {
  xDeg += drag.x * xSpeed * 0.02f;
  yDeg = ClampAngle(yDeg - drag.y * ySpeed * 0.02f, yMinLimit, yMaxLimit);
  object->SetRotation(
      Slerp(object->Rotation(), FromEuler({yDeg, xDeg, 0}), Time::Delta() * zoomDampening));
}

void CameraController::Zoom(float amount) {
  desiredDistance -= amount * Time::Delta() * zoomRate * desiredDistance;
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
}

}  // namespace brinko
