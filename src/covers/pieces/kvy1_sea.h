#pragma once

#include <string_view>
#include <vector>

#include "content/experience.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics.h"
#include "platform/scene/object_template.h"
#include "platform/scene/task.h"

namespace brinko {

class Animator;
class AudioSource;
class Collider;
class ParticleSystem;
class PhysicsSensor;
class Rigidbody;
class SpongeAlone;
class WaterCube;

class Cover_KVY1_Chest;

/// One of the things that a chest bursts out: it flies out of the chest, slows to float among
/// the others and keeps turning to the camera, until the chest opens again and it shrinks away.
class Cover_KVY1_Chest_Object final : public Component {
 public:
  Ref<Rigidbody> rb;
  float lifetime = 1;
  Vec3 start_scale{1};
  Vec3 cone_dir = kUp;
  float cone_aperture = 1;
  float force = 0;
  float time = 0;
  float limit = 0;
  Ref<Collider> collider;
  Ref<PhysicsSensor> sensor;
  Ref<Collider> limiter;
  float rotationSmoothing = 0.8f;
  float scaleTarget = 1.4f;
  float timerLife = 0;
  int seconds = 0;
  bool limitReached = false;
  bool runEliminate = false;
  /// World units to a unit of its launch speed and of gravity.
  float unit = 1;

  void Wake() override;
  void Start() override;
  void Update() override;
  void Eliminate() { runEliminate = true; }

 private:
  Task Float();
  void PhysicsStep();
};

/// The treasure chest: a touch opens it, and after two seconds it bursts out its objects; the next
/// touch closes it. While it opens or closes, touches are ignored.
class Cover_KVY1_Chest final : public Component {
 public:
  Ref<Animator> anim;
  std::vector<Asset<ObjectTemplate>> objects;
  float emission_rate = 3;
  int emission_count = 9;
  float lifetime = 1;
  float next_emit = 0;
  float force = 9.5f;
  float cone_aperture = 5;
  float objects_size = 0.1f;
  Ref<ParticleSystem> expl;
  std::vector<Ref<ParticleSystem>> bubbles;
  Ref<AudioSource> audioOpenChest;
  Ref<Collider> topCollider;
  Ref<Collider> bottomCollider;
  /// Put under each object: what its trigger touches pushes the object away.
  Asset<ObjectTemplate> sensorTemplate;
  Ref<Collider> objectLimiter;
  int to_emit = 0;
  std::vector<Ref<Object>> objectsCreated;
  int numObj = 0;
  bool open = false;
  bool canTouch = true;

  void Update() override;
  void TouchChest();
  void DestroyOldObjects();
  void ActiveColliderChest(bool on);
  void PlayBubbles();
  static float ComputeObjectRadius(Object& target);

 private:
  Task CloseChest();
  Task DoneCreation();
  void Emit();
};

/// A touchable part of the chest.
class Cover_KVY1_Chest_Part final : public Component, public PressHandler {
 public:
  Ref<Cover_KVY1_Chest> chest;
  void OnPressClick() override;
};

/// The crab raises its claws when touched at rest, and clicks them as they go up.
class Cover_KVY1_Crab final : public Experience {
 public:
  static constexpr char kIdle[] = "Crab State.crab_idle";
  static constexpr char kHandUp[] = "Crab State.crab_hands_up";

  Ref<AudioSource> audio;
  bool InIdle = true;

  void Update() override;
  void Touch();

 private:
  std::string stateInfo;
};

/// The KVY1 water block: a touch splashes it, and what lies behind the touch reacts too.
class Cover_KVY1_Water final : public Component, public PressHandler {
 public:
  Ref<Cover_KVY1_Chest> chest;
  Ref<Cover_KVY1_Crab> crab;
  Ref<WaterCube> surface;
  std::vector<RayHit> hits;
  bool runningSplash = false;
  bool runningChest = false;
  bool runningTurtle = false;
  bool runningCoral = false;
  Ref<SpongeAlone> spongeAlone;
  /// The turtle's joint met by the last touch.
  Ref<Object> turtle;
  bool touching = false;

  void Start() override;
  void OnPress() override;
  void OnRelease() override { touching = false; }
  /// Sorts the hits of a touch's ray, nearest first, into the reactions, and runs them.
  void ProcessTouch(std::vector<RayHit> found);

  void LaunchSplash();
  void LaunchChest();
  void LaunchTurtle();
  void LaunchCrab();
  void LaunchCoral();
  void LauchFishes(Object& fishes);

 private:
  Task Listen();
  bool pressed = false;
};

/// Puts the chest, crab and water behaviours on a copy of the KVY1 cover's template.
void AssembleKvy1Sea(Object& cover);
void RegisterKvy1Sea();

}  // namespace brinko
