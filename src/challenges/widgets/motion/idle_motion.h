#pragma once

#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

/// Pulses in x and y between 1 and `maxScale`.
class AnimateScale final : public Component {
 public:
  float maxScale = 1.1f;
  /// For each unit of scale.
  float seconds = 4;

  void Update() override;

 private:
  float direction = 0;
};

/// Bounces when its collider is pressed.
class TagAnimBounce final : public Component, public PressHandler {
 public:
  void Start() override { initialScale = object->LocalScale(); }
  void OnPress() override;

 private:
  Vec3 initialScale{1};
  TaskHandle bounce;
};

/// Wobbles like a jelly while it spins.
class SquishAndRotate final : public Component {
 public:
  float rotationSpeedAngle = 45;
  Vec2 minSquish{0.5f};
  Vec2 maxSquish{1};

  void Start() override;
  void Update() override;

 private:
  float phase = 0;
};

/// Bobs around the height that it began at.
class FloatingEffect final : public Component {
 public:
  float amplitude = 0.5f;
  float speed = 2;

  void Start() override { restHeight = object->Position().y; }
  void Update() override;

 private:
  float restHeight = 0;
};

}  // namespace brinko
