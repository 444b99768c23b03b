#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace brinko {

/// Turns its camera by dragging the view, and keeps it from tipping too far.
class NoGyro final : public Component {
 public:
  /// Set while something in the scene is being dragged. It ends with the camera.
  static inline bool locked = false;

  /// Whether the open activity lets the view tilt past the vertical, which is then only kept from
  /// turning upside down. The framework connects it to the activity's entry; unset, none does.
  static inline std::function<bool()> tiltsFreely;

  /// Degrees for each pixel where its object is no perspective camera. A camera's view follows
  /// the finger instead: what lay under it when the drag began stays under it.
  float speed_multiplier = 0.25f;

  /// Degrees that a pixel of drag turns the view, at the middle of the screen.
  float DegreesPerPixel() const;

  void Update() override;
  void OnDestroy() override { locked = false; }

 private:
  void KeepFromTippingOver();
  /// The turn about the upright and about its own x axis, in degrees, for a drag between two
  /// points of the screen.
  Vec2 TurnOf(Vec2 from, Vec2 to) const;
};

/// Turns its object by dragging, within limits; a step that would pass one is dropped.
class CameraTouchRotation final : public Component {
 public:
  float speedH = 2;
  float speedV = 2;
  float MAX_HORIZONTAL_ROTATION = 0;
  float MAX_VERTICAL_ROTATION = 0;

  void Update() override;

 private:
  float yaw = 0;
  float pitch = 0;
};

/// Looks at a target by mouse: the middle button pans, with Alt it orbits, and with Alt and Control
/// it zooms, as the wheel does.
class CameraController final : public Component {
 public:
  /// When absent, one is made `distance` ahead.
  Ref<Object> target;
  Vec3 targetOffset{0};
  float distance = 5;
  float minDistance = 0.6f;
  float maxDistance = 20;
  float xSpeed = 200;
  float ySpeed = 200;
  float yMinLimit = -80;
  float yMaxLimit = 80;
  float zoomRate = 40;
  float panSpeed = 0.3f;
  float zoomDampening = 5;

  static float ClampAngle(float angle, float min, float max);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Orbit(Vec2 drag);
  void Zoom(float amount);

  float xDeg = 0;
  float yDeg = 0;
  float desiredDistance = 0;
};

}  // namespace brinko
