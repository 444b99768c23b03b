#pragma once

#include "platform/scene/object.h"

namespace brinko {

Quat RandomRotation();

/// Surrounds the sun with twenty copies of one flare, as siblings of its own object.
class SunCoronaReplicator final : public Component {
 public:
  Ref<Object> objectToBeCloned;

  void Start() override;
};

/// Points a flare in a random direction, and keeps it turning.
class SunCoronaController final : public Component {
 public:
  /// In degrees a second, about each axis.
  float rotationSpeed = 10;

  void Start() override { object->SetRotation(RandomRotation()); }
  void Update() override;
};

/// Moves a flare out and back.
class SunCoronaOscillate final : public Component {
 public:
  /// Along a line, or along an arc about the parent.
  enum class MovementTypes { Sawtooth, Sine };

  Vec3 startPosition{0.4f, 0, 0};
  Vec3 endPosition{0.5f, 0, 0};
  float timeToMoveBetweenPoints = 0.6f;
  MovementTypes movementType = MovementTypes::Sine;

  void Update() override;

 private:
  float age = 0;
};

}  // namespace brinko
