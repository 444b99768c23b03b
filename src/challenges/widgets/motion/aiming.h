#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Turns the object's forward towards a point by at most that many radians. Tells whether it moved.
bool TurnForward(Object& object, Vec3 point, float maxRadians);

/// Eases its object round to face a target. While it is live, the device does not turn the object.
class RotateTowardsTarget final : public Component {
 public:
  Ref<Object> target;
  /// The share of the remaining angle turned in a second.
  float speed = 1;
  /// Turns only in the horizontal plane.
  bool lockXEuler = false;
  /// Applies the limits: the least and most local angle in 0..360, wrapping through 0 when the
  /// first is the larger.
  bool advanced = false;
  Vec2 xLimits{0, 360};
  Vec2 yLimits{0, 360};
  Vec2 zLimits{0, 360};
  /// Only with `advanced`.
  bool resetToInitialOnDisable = false;

  static float LimitAngle(float degrees, Vec2 limits);

  void OnEnable() override;
  void Start() override { initialLocalRotation = object->LocalRotation(); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::optional<Quat> initialLocalRotation;
};

/// Turns at an even pace to face one of some objects, and then disables itself unless `lookAlways`.
class RotateToward final : public Component {
 public:
  std::vector<Ref<Object>> objectsToView;
  /// In radians a second.
  float rotation_speed = 1;
  bool lookAlways = false;
  /// Only the first time.
  Event<> onObjectLooked;

  void SetObjectIndexToView(int value) { index = value; }
  void LateUpdate() override;

 private:
  int index = 0;
  bool looked = false;
};

/// Faces a target, or the pointer, at once.
class UniversalLookAt final : public Component {
 public:
  Ref<Object> target;
  bool targetIsMouse = false;

  void Update() override;
};

}  // namespace brinko
