#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko::Walk {

class Cube;

/// Something that walkers go round.
class Obstacle : public Component {
 public:
  float radius = 1;
  /// Set by the cube above it.
  Ref<Cube> cube;
};

/// A rounded box, over which the walkers below its object roam.
class Cube final : public Component {
 public:
  struct SurfacePoint {
    Vec3 point;
    /// Zero for a point deep inside.
    Vec3 normal;
  };

  /// Half of its side.
  float radius = 3;
  /// 1 is a sharp cube and 0 a ball.
  float sharpen = 0.1f;
  std::vector<Ref<Obstacle>> obstacles;

  SurfacePoint FilterPosition(Vec3 point) const;

  void Start() override;
};

/// Walks and rests by turns; a press stops it. Its child "down" marks its feet. Its animator's
/// "state" is 2 while it walks.
class Walker final : public Obstacle, public PressHandler {
 public:
  float velocity = 1;
  float runVelocity = 2;
  /// Degrees a second when blocked, and the share of that with something in its lane.
  float rotVel = 10;
  float dodgeF = 0.5f;
  /// On average.
  float stay_time = 1.5f;
  float walk_time = 3.5f;
  int max_state = 4;
  Ref<Animator> animator;
  bool isWalking = false;

  void Update() override;
  void OnPress() override;

 private:
  void Step();
  void Rest(int state);

  /// Seconds of walking left; below zero, of resting.
  float timer = 0;
  bool running = false;
};

/// Rolls its object while a walker walks.
class BallRotation final : public Component {
 public:
  Ref<Walker> walker;

  void Update() override;
};

/// Widens obstacles and walkers for a scene that is thirty times as large.
class HomeObstacles final : public Component {
 public:
  std::vector<Ref<Obstacle>> obstacles;

  void Start() override;
};

}  // namespace brinko::Walk
