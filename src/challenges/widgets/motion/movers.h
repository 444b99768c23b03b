#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"

namespace brinko {

/// Pulls its object back to the local position that it began at.
class PBDSpring final : public PhysicsStepped {
 public:
  /// The shares of the offset and of the velocity that go in each step.
  float Ks = 0.99f;
  float Kd = 0.0001f;

  void Start() override { rest = object->LocalPosition(); }

 private:
  void FixedUpdate() override;

  Vec3 rest{0};
  Vec3 velocity{0};
};

/// Puts its object back, at rest, when it leaves a rectangle of x and y.
class Respawner final : public PhysicsStepped {
 public:
  Vec2 initialPosition{0};
  Vec2 offsetMin{0};
  Vec2 offsetMax{0};
  bool useLocalPosition = false;

 private:
  void FixedUpdate() override;
};

/// Flies straight ahead.
class CMov1 final : public Component {
 public:
  float vel = 0;

  void Update() override;
};

/// Flies off to a random side, `maxAbsDistance` in each `duration`, and is gone after two.
class BirdFly final : public Component {
 public:
  Vec3 maxAbsDistance{0};
  float duration = 1;

  void Start() override;
  void Update() override;

 private:
  Vec3 direction{0};
};

/// Keeps just behind a target, facing it.
class WaterJoin final : public Component {
 public:
  Ref<Object> targetObject;

  void LateUpdate() override;
};

/// Is thrown out of a cone, grows from nothing, and is then destroyed.
class MagicObject final : public Component {
 public:
  float lifetime = 1;
  Vec3 cone_dir = kUp;
  float cone_aperture = 1;
  float force = 10;

  void Start() override;

 private:
  Task Grow(Vec3 fullScale);
};

/// Eases its rectangle's place, scale and size towards another's.
class FollowRT final : public PhysicsStepped {
 public:
  Ref<Object> target;
  float blendAmount = 0.001f;

 private:
  void FixedUpdate() override;
};

/// Makes its rectangle `bases` high for each active child of `go`.
class WrapItems final : public Component {
 public:
  Ref<Object> go;
  float bases = 0;

  void Update() override;
};

}  // namespace brinko
