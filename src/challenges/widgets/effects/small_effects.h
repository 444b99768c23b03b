#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/base/color.h"

namespace brinko {

/// Makes its object's particles flow to a point of the world over their lives.
class ParticleTo final : public Component {
 public:
  Vec3 target{0};
  /// The stream's spread.
  float r = 1;

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<Vec3> offsets;
};

/// Aims its object's `ParticleTo` at the point opposite, through its parent.
class LinkParticles final : public Component {
 public:
  void Update() override;
};

/// Grows its renderer from nothing while it fades, and then destroys its object.
class TouchWave final : public Component {
 public:
  /// Scale gained in a second.
  float svel = 1;
  float life_time = 3;
  Color color = kWhite;

  void Start() override { Run(Spread()); }

 private:
  Task Spread();
};

/// Shows and hides its image by turns, at random times.
class FastTBubbles final : public Component {
 public:
  /// Alpha for each second.
  float flash_vel = 4;
  float min_time = 1;
  float max_time = 2;

  void SetA(float value);

  void Start() override { SetA(alpha); }
  void Update() override;

 private:
  bool talking = false;
  float timeLeft = 0;
  float alpha = 0;
};

/// A ring of clouds that turns with a runner and stays below it.
class SPI_Clouds final : public PhysicsStepped {
 public:
  /// Nothing moves without it.
  Ref<Object> companionObject;
  /// Given by the game: the degrees that the runner turns in a step, 0 while it is not playing.
  std::function<float()> rotateSpeed;
  bool useFixedUpdate = false;
  float yOffset = 40;

  void Move();
  void Update() override;

 private:
  void FixedUpdate() override;
};

}  // namespace brinko
