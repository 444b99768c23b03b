#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Turns an eye towards a target, never far from the way that it looked at first.
class EyeLook final : public Component {
 public:
  Ref<Object> target;
  /// The most that it strays, in degrees.
  float angle = 30;
  /// The axis of its own along which it looks.
  Vec3 vec = kForward;
  /// The share of the remaining angle turned in a second; 0 turns at once.
  float look_speed = 0;

  void SetTarget(Ref<Object> value) { target = value; }
  float GetInitLookSpeed() const { return initLookSpeed.value_or(look_speed); }

  void Start() override;
  void Update() override;

 private:
  void TurnTowards(Vec3 direction, float degrees);

  /// In the parent's space.
  Vec3 rest = kForward;
  std::optional<float> initLookSpeed;
};

/// Lets an eye wander among some objects.
class CuriousEyes final : public Component {
 public:
  Ref<EyeLook> eyeLookScr;
  std::vector<Ref<Object>> objectToView;
  float minFocusTime = 1;
  float maxFocusTime = 3;
  Ref<Object> UIPosition;

  /// Until the next change.
  void SetTarget(Ref<Object> target) { eyeLookScr->target = target; }
  /// These two end the wandering. The first looks at `UIPosition`, faster with each call.
  void SetViewToFront();
  void LockToTarget(Ref<Object> target);
  void Restart();

  void Start() override { Restart(); }

 private:
  Task Wander();

  TaskHandle wandering;
};

/// Snaps an eye towards a target, with its local x and z angles kept within `maxAngle`.
class EyeLookSimple final : public Component {
 public:
  Ref<Object> target;
  /// Added to the angles of the look.
  Vec3 directionFix{0};
  float maxAngle = 0;

  void Update() override;
};

}  // namespace brinko
