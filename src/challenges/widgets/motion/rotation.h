#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Spins its object about its own axes.
class Rotator final : public Component {
 public:
  explicit Rotator(Vec3 velocity = Vec3(0)) : velocity(velocity) {}

  /// In degrees a second.
  Vec3 velocity;
  float multiplier = 1;
  /// Above zero, each part of the velocity is drawn at the start, up to this either way.
  float randomSpeed = 0;

  void Start() override;
  void Update() override;
};

/// Orbits a centre, easing to a distance from it.
class RotateTowardsObject final : public Component {
 public:
  Ref<Object> center;
  Vec3 axis = kUp;
  float radius = 2;
  float radiusSpeed = 0.5f;
  float rotationSpeed = 80;

  void Start() override { object->SetPosition(DesiredPosition()); }
  void Update() override;

 private:
  Vec3 DesiredPosition() const;
};

/// Keeps the y part of its object's rotation, as a quaternion, from falling below a limit.
class RotationLimiter final : public Component {
 public:
  float rotationLimiter = 0.8f;

  void Update() override;
};

/// Holds a rotation, whatever animations and parents do.
class FixedRotation final : public Component {
 public:
  Vec3 rotationEuler{0};
  bool isLocal = false;
  /// Eases towards it.
  bool animated = false;
  float animationDuration = 0;
  /// When off, it acts in the first frame only.
  bool update = true;

  void LateUpdate() override;
};

/// Holds a whole local pose.
class FixTransform final : public Component {
 public:
  Vec3 pos{0};
  Vec3 rot{0};
  Vec3 scale{1};

  void LateUpdate() override;
};

class ImitateLocalRotation final : public Component {
 public:
  Ref<Object> source;

  void LateUpdate() override { object->SetLocalRotation(source->LocalRotation()); }
};

}  // namespace brinko
