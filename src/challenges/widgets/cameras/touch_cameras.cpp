/*
 * Turns cameras by pointer or mouse, in three independent ways. `NoGyro` works out the turn that
 * keeps the same point of the view under the finger, then limits the tilt. `CameraTouchRotation`
 * adds up steps into two angles. `CameraController` moves its target or its own rotation first and
 * places itself last, at the eased distance behind the target.
 */
#include "challenges/widgets/cameras/touch_cameras.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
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
  // The frame of the press is left out, so the drag counts from the one after it.
  if (locked || !Input::PointerHeld() || Input::PointerPressed()) return;
  const Vec2 to = Input::PointerPosition();
  const Vec2 degrees = TurnOf(to - Input::PointerDelta(), to);
  // Turning about the world's upright leaves the tilt as it was, so the tilt can be measured
  // afterwards.
  object->Rotate({0, -degrees.x, 0}, Space::World);
  if (tiltsFreely && tiltsFreely()) {
    object->Rotate({degrees.y, 0, 0});
    return KeepFromTippingOver();
  }
  // A turn about its own x axis lowers the view by as much.
  const float tilt = TiltOf(object->Forward());
  // Only the part that stays within the limit is applied. At a tilt of 70, a drag that would raise
  // the view by 20 gives 70 - 80 = -10, which raises it to 80.
  object->Rotate({tilt - std::clamp(tilt - degrees.y, -kMostTilt, kMostTilt), 0, 0});
}

float NoGyro::DegreesPerPixel() const {
  const Ref<Camera> camera = object->Get<Camera>();
  if (!camera || camera->orthographic || camera->customProjection) return speed_multiplier;
  const Vec2 middle = camera->PixelArea().Center();
  // For a level view 1000 pixels high with a field of 90 degrees, the focal length is 500 pixels,
  // and one pixel turns the view by about 0.11 degrees.
  return TurnOf(middle, middle + Vec2(1)).x;
}

Vec2 NoGyro::TurnOf(Vec2 from, Vec2 to) const {
  const Ref<Camera> camera = object->Get<Camera>();
  if (!camera || camera->orthographic || camera->customProjection)
    return (to - from) * speed_multiplier;
  const Rect area = camera->PixelArea();
  // The distance in pixels at which the screen would fill the field of view. It makes a pixel into
  // a direction.
  const float focal = area.size.y / 2 / std::tan(camera->fieldOfView / 2 * kDegToRad);
  const auto under = [&](Vec2 point) {
    return Normalized(Vec3((point - area.Center()) / focal, 1));
  };
  // What lay under the finger, and the turn and tilt that bring it under the finger's new place:
  // the tilt that gives that place the same height, and then the turn about the upright.
  const Vec3 held = object->Rotation() * under(from);
  const Vec3 end = under(to);
  const float reach = std::hypot(end.y, end.z);
  // Tilting about the x axis keeps `reach`, so the height wanted fixes the angle. Far to the side,
  // `reach` can be too short for that height, and the clamp then takes the nearest tilt.
  const float tilt = std::atan2(end.y, end.z) - std::asin(std::clamp(held.y / reach, -1.0f, 1.0f));
  const Vec3 tilted{end.x, end.y * std::cos(tilt) - end.z * std::sin(tilt),
                    end.y * std::sin(tilt) + end.z * std::cos(tilt)};
  const Vec3 forward = object->Forward();
  // Both headings are taken after the tilt, because tilting shifts the heading of a point that is
  // off the middle.
  const float turn = std::atan2(held.x, held.z) - std::atan2(tilted.x, tilted.z) -
                     std::atan2(forward.x, forward.z);
  // `tilt` is the whole downward angle that the camera needs, so its present one comes off. At 10
  // below the horizon with 15 needed, 5 remain.
  const float lowered = tilt + std::asin(std::clamp(forward.y, -1.0f, 1.0f));
  // The remainder takes the short way round, so 350 becomes -10. The sign is turned to follow the
  // pixels, and `Update` turns it back.
  return Vec2(-std::remainder(turn * kRadToDeg, 360.0f), lowered * kRadToDeg);
}

void NoGyro::KeepFromTippingOver() {
  const Vec3 up = object->Up();
  const Vec3 level = Normalized(Vec3(up.x, 0, up.z));
  // Brings the up direction back to the horizontal by the shortest turn. When it points straight
  // down, no horizontal direction is nearer than another, and nothing is done.
  if (up.y < 0 && level != Vec3(0))
    object->SetRotation(FromToRotation(up, level) * object->Rotation());
}

void CameraTouchRotation::Update() {
  if (!Input::PointerHeld()) return;
  const Vec2 step = Input::PointerAxes() * Vec2(speedH, speedV);
  // Each axis is tested by itself. With a limit of 60, a step of 3 from 58 is dropped whole and
  // leaves 58. A limit of 0 lets no step through.
  if (std::abs(yaw + step.x) < MAX_HORIZONTAL_ROTATION) yaw += step.x;
  if (std::abs(pitch + step.y) < MAX_VERTICAL_ROTATION) pitch += step.y;
  object->SetEuler({pitch, yaw, 0});
}

float CameraController::ClampAngle(float angle, float min, float max) {
  // Takes off a single turn: 370 becomes 10, but 800 becomes 440 and ends at the upper limit.
  if (std::abs(angle) > 360) angle -= std::copysign(360.0f, angle);
  return std::clamp(angle, min, max);
}

void CameraController::OnEnable() {
  if (!target) {
    target = Object::Create("Cam Target");
    target->SetPosition(object->Position() + object->Forward() * distance);
  }
  // Both start at the measured distance, so enabling it does not set off a zoom.
  desiredDistance = distance = glm::distance(object->Position(), target->Position());
  xDeg = Angle(kRight, object->Right());
  yDeg = Angle(kUp, object->Up());
}

void CameraController::LateUpdate() {
  if (Input::IsHeld(MouseButton::Middle)) {
    const Vec2 drag = Input::PointerAxes();
    if (!Input::IsHeld(Key::Alt)) {
      // With the camera's rotation, the target moves along the screen's axes. The negative speed
      // makes the scene follow the pointer.
      target->SetRotation(object->Rotation());
      target->Translate(Vec3(drag * -panSpeed, 0));
    } else if (Input::IsHeld(Key::Control)) {
      Zoom(drag.y * 0.125f);
    } else {
      Orbit(drag);
    }
  }
  // Runs even when the wheel is still, which also keeps the wanted distance within its limits.
  Zoom(Input::Wheel().y * kWheelNotch);
  distance = Lerp(distance, desiredDistance, Time::Delta() * zoomDampening);
  // Comes after any orbit, as the place behind the target depends on the new rotation.
  object->SetPosition(target->Position() - object->Forward() * distance - targetOffset);
}

void CameraController::Orbit(Vec2 drag) {
  xDeg += drag.x * xSpeed * 0.02f;
  yDeg = ClampAngle(yDeg - drag.y * ySpeed * 0.02f, yMinLimit, yMaxLimit);
  object->SetRotation(
      Slerp(object->Rotation(), FromEuler({yDeg, xDeg, 0}), Time::Delta() * zoomDampening));
}

void CameraController::Zoom(float amount) {
  // The step grows with the distance. An amount of 0.1 over 0.02 seconds at a rate of 40 takes off
  // 8 percent, so 5 becomes 4.6.
  desiredDistance -= amount * Time::Delta() * zoomRate * desiredDistance;
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
}

}  // namespace brinko
