#pragma once

#include <functional>
#include <string>
#include <vector>

#include "challenges/widgets/helpers/lerp_utils.h"
#include "content/vfs.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/handlers.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace brinko::NAT_KIN_Recycle_Ocean_1 {

enum class WasteType { GLASS, PLASTIC, METAL, ORGANIC, PAPER };

/// A piece of waste in the ocean: on the seabed, or stuck on an animal. The child drags it; it
/// moves in depth toward the basket, and once it sinks to the basket's height it is collected.
class DragWasteObject final : public Component, public PressHandler, public CollisionHandler {
 public:
  Ref<Object> basket;
  float movementDuration = 0.5f;
  float dragValueOnDrop = 30;
  float scaleMultiplier = 50;
  float maxDistance = 50;
  bool dropped = false;
  /// Fired once, when the piece counts as collected.
  std::function<void(Object&)> onCollected;
  bool onCollectedInvoked = false;
  bool canDrag = true;
  WasteType wasteType = WasteType::PLASTIC;
  bool isWasteOnAnimal = false;
  bool initialized = false;
  /// Fired when the depth move is complete; it may come many times.
  std::function<void()> wasteOverBasket;
  bool isDragging = false;
  bool thingPicked = false;
  float interpolator = 0;

  void EnableDrag() { canDrag = true; }
  void DisableDrag() { canDrag = false; }
  void RefreshScale();
  float distanceToBasket() const;
  float scaleValueByDistance() const;
  void Fall();

  void Wake() override;
  void Start() override;
  void LateUpdate() override;
  void OnPress() override;
  void OnRelease() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Collect();
  Task ReleaseMove();
  Task Settle();
  Vec3 ScreenOf(Vec3 world) const;

  Ref<Rigidbody> body;
  Ref<Camera> cam;
  Ref<AudioSource> m_audioSource;
  Ref<BoxCollider> m_boxCol;
  Vec3 originalScale{1};
  Vec3 boxColInitSize{1};
  Vec3 lastInputPos{0};
  bool scaling = false;
  bool settling = false;
  /// Seconds without sinking, and the height it has stayed at.
  float restingSeconds = 0;
  float restingFrom = 0;
  std::vector<Asset<AudioClip>> hitClips;
};

/// Swims its object from one point of a box to another, each leg along a curve, turning toward
/// where it goes.
class RandomMovement final : public Component {
 public:
  LERP_TYPE movementType = LERP_TYPE::LINEAR;
  Vec3 minRange{0};
  Vec3 maxRange{0};
  float minDuration = 8;
  float maxDuration = 16;
  bool rotates = true;
  /// The share of the remaining turn made in a second.
  float turnSpeed = 1;
  bool animateSpeed = false;
  float minSpeed = 1;
  float maxSpeed = 1;
  std::string parameterName;
  Ref<Animator> animator;

  /// Ends the leg under way.
  void Reset() { interpolator = 1; }

  void Update() override;

 private:
  float interpolator = 1;
  float duration = 1;
  Vec3 currentPos{0};
  Vec3 toPos{0};
};

/// The kinds of marine animal.
enum class CharacterId { crab, fish, octopus, shark, turtle };

/// The animals that wander in the ocean.
class UnderwaterAnimals final : public Component {
 public:
  int sharks = 1;
  int turtles = 1;
  int dolphins = 0;
  int crabs = 1;
  int fishes = 8;
  int octopuses = 1;
  Vec2 animalsYRange{0, 4};
  Vec3 minPositionRange{4, 0, 4};
  Vec3 maxPositionRange{12, 0, 12};
  Vec3 basePosition{0, 1.5f, 0};
  bool nightMode = false;
  /// The octopuses' tint by night.
  Color octopusNightColor = Color(0, 1, 1, 1);

  std::vector<Ref<Object>> Instances(CharacterId kind) const;
  std::vector<Ref<Object>> sharkInstances, turtlesInstances, dolphinsInstances, crabsInstances,
      fishesInstances, octopusesInstances;

  /// Creates them, once the game has a lookup for their figures.
  void CreateMarineAnimals(const VFS& vfs);
  Vec3 GetAnimalPosition() const;
};

}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
