#pragma once

#include <vector>

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/physics/handlers.h"
#include "platform/render/particle_system.h"

namespace brinko {
class Animator;
class Image;
class LineRenderer;
}  // namespace brinko

namespace brinko::NAT_VIS_Firemans_1 {

/// A place where a fire can burn: its health, the life bar over it, and flames that lean over as
/// they weaken. A burning fire slowly recovers.
class FireSpot final : public Component {
 public:
  int health = 100;
  int currentHealth = 100;
  Ref<Object> lifeBar;
  Ref<Object> lifeBarPivot;
  Ref<Renderer> lifeBarColorBar;
  Color colorNormal = Color::Hex(0x4CB84F);
  Color colorDanger = Color::Hex(0xF2504B);
  Ref<Object> firePrefab;
  int damageToFire = 1;

  bool Burns() const { return firePrefab && firePrefab->IsActiveSelf() && lifeBar->IsActiveSelf(); }
  void StartFire();
  /// Water on it, in one physics step.
  void Fight();
  /// A soft restart lets the flames die down; a hard one puts them out at once.
  void Restart(bool softRestart);
  void SetFire(Object& flames);

  void Start() override;
  void Update() override;

 private:
  float recoveryDelay = 0;
  Vec3 initialLifebarScale{1};
};

/// The fire spots of the scene, which it lights one at a time or in groups.
class FiremansFire final : public Component {
 public:
  std::vector<Ref<FireSpot>> fireSpots;
  Ref<Object> bigExplosionPrefab;
  bool spawn = false;
  float fireSpawnDelay = 0;

  void Spawn() { spawn = true; }
  void SpawnSome();
  void SpawnAll();
  void DestroyAll();
  void BigExplosion();

  void Update() override;
};

/// The hose and its tank: it sprays while the screen is touched, and a tank that runs dry gives no
/// water until the finger is lifted.
class FiremansWater final : public PhysicsStepped {
 public:
  Ref<Object> waterSpawn;
  /// Its width is the water in the tank.
  Ref<Object> barWaterAmount;
  Ref<Image> waterIcon;
  Ref<Animator> hoseAnimator;
  Ref<ParticleSystem> waterSteam;
  Ref<ParticleSystem> waterDrops;
  Ref<LineRenderer> waterLine;
  Ref<Object> hoseChain;

  float currentWaterAmount = 0;
  float totalWaterAmount = 0;
  bool hasted = false;
  float waterWidth = 0.1f;
  float hasteStaminaDiscounter = 0.1f;

  /// Whether water comes out now.
  bool Spraying() const { return spraying; }
  void Init(float tankWidth);

 protected:
  void FixedUpdate() override;

 private:
  void Open(bool open);
  bool spraying = false;
};

/// Damages every fire whose collider stays within its trigger, the end of the jet.
class WaterHitDetector final : public Component, public TriggerHandler {
 public:
  Ref<ParticleSystem> waterHitParticle;
  bool hittingFire = false;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Update() override;
};

/// A companion that, once the fires are out, walks toward a marker that the main camera carries.
class WalkToCamera final : public PhysicsStepped {
 public:
  Ref<Object> target;
  float speed = 0.6f;
  bool walk = false;
  bool near = false;
  bool celebrateOnReachTarget = true;
  bool celebrating = false;

  void Start() override;

 protected:
  void FixedUpdate() override;

 private:
  Ref<Animator> animator;
};

}  // namespace brinko::NAT_VIS_Firemans_1
