#pragma once

#include <array>

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Rigidbody;
class Renderer;

/// The word "ball": balls of three sports come one after another over the face, to be kicked away
/// with a swipe.
class BallExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The field of the balls: it brings each ball and its scenery, and casts the ball's shadow.
class Balls final : public Experience {
 public:
  /// Towards the ground, in world units a second squared: a ball dropped from a third of a face
  /// lands in about half a second.
  static constexpr float kGravity = 250;

  std::array<std::string, 3> ballNames{"ball_basketball", "ball_football", "ball_american"};
  /// The scenery of each ball, and where a new ball is placed.
  std::array<Asset<ObjectTemplate>, 3> environments;
  Vec3 origin{0};
  std::array<int, 3> sequence{0, 1, 2};
  int seq = 0;
  float forceToLaunch = 1450;
  float ani_time = 1;
  float lifetime = 10;
  float initial_rot = 0.3f;
  float minMagnitude = 0.01f;
  float minImpactSound = 1;
  float maxImpactSound = 4;
  float shadowSizeMul = 1.2f;
  float maxShadowSize = 2.2f;
  float shadowIntensity = 0.5f;
  float shadowLimits = 1;
  float deathDuration = 1;
  Ref<Object> walls;
  Ref<Object> ground;
  Ref<Object> shad;
  /// A ball is owed once a face of the ball is seen again.
  bool reset = false;
  /// Where the balls come from.
  std::function<Asset<ObjectTemplate>(const std::string& name)> ballTemplate;

  void Start() override;
  void Update() override;
  void NewBall();
  void PlayHitSound();
  void SetShadow(Vec3 pos, float size);
  /// The volume of a bounce at that speed.
  float ImpactVolume(float speed) const;
  static bool Tracked();
};

/// One ball: it grows in, falls and bounces while the face is seen, and is kicked by a swipe.
class Ball final : public Component, public PressHandler, public CollisionHandler {
 public:
  Ref<Balls> parent;
  float atime = 0;
  float lifetime = 0;
  float scale = 2.3f;
  Ref<Rigidbody> rb;
  Ref<Renderer> ren;
  Vec2 lp{0};
  bool invoked = false;
  /// Pushed by a swipe at least once.
  bool kicked = false;

  void SetParent(Balls& balls);
  void KillBall();
  void Update() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void SetGravity(bool on);
};

}  // namespace brinko
