#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/scene/time.h"

namespace brinko {

/// Trails its target, always at height 1.
class CameraFollow final : public Component {
 public:
  Ref<Object> target;

  void Update() override {
    const Vec3 position = Lerp(object->Position(), target->Position(), Time::Delta());
    object->SetPosition({position.x, 1, position.z});
  }
};

/// Drifts along its own right and up.
class CameraMovement final : public Component {
 public:
  float xSpeed = 10;
  float ySpeed = 5;

  void Update() override { object->Translate(Vec3(xSpeed, ySpeed, 0) * Time::Delta()); }
};

/// Trails its target in x and y.
class CameraMovementFollow final : public PhysicsStepped {
 public:
  Ref<Object> target;
  Vec3 offset{0};

 private:
  void FixedUpdate() override {
    if (!target) return;
    const Vec3 gap(Vec2(target->Position() - object->Position()), 0);
    object->Translate((gap * 5.0f * Time::kPhysicsStep + offset) * 0.25f, Space::World);
  }
};

}  // namespace brinko
