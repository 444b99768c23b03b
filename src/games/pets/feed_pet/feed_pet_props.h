#pragma once

#include <vector>

#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace brinko

namespace brinko::pets {

class Challenge_VIS_NAT_Feed_Pet_1;

/// What the ball and the kibble bag share: held by a finger at the depth it was touched at.
struct HeldProp {
  Vec3 screenPoint{0};
  Vec3 offset{0};

  void Take(const Object& prop);
  /// The finger's point now, at that depth, with the prop where it was held.
  Vec3 Target() const;
};

/// A food to choose: the first tap says its name, the next ones answer.
class Feed_Pet_Food_Option final : public Component, public PressHandler {
 public:
  bool good = false;
  bool touched = false;
  Vec3 initial{1};

  void Set(bool isGood);
  void OnPressClick() override;
};

/// Thrown, it draws the pet after it until it has rolled back home.
class Feed_Pet_Ball final : public Component, public PressHandler {
 public:
  HeldProp held;
  Ref<Rigidbody> m_rigidbody;
  bool dragging = false;
  Vec3 initialPosition{0};
  /// When the pet may give up the ball; 0 while none is thrown.
  float delayAfterCheckDistance = 0;

  void Wake() override;
  void Update() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;
};

class Feed_Pet_Scale;

/// The bag of kibble: held over the plate it tips and pours, but only while the pet is away.
class Feed_Pet_Food final : public Component, public PressHandler {
 public:
  Ref<ParticleSystem> particlesFood;
  Ref<Object> petDestination;
  Ref<Feed_Pet_Scale> scale;
  HeldProp held;
  bool dragging = false;
  Vec3 initialPosition{0};
  /// Set while the plate holds a right portion, and the seconds it has.
  bool foodCompleted = false;
  float counterBeforeComplete = 0;
  float t = 0;

  void Wake() override;
  void Update() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;

 private:
  void StopPouring();
};

/// The plate on the scale, its heap of kibble, and the needle that shows how much it holds.
class Feed_Pet_Scale final : public Component {
 public:
  float filledAmount = 0;
  Ref<Object> foodInPlate;
  Ref<ParticleSystem> foodParticleHint;
  Ref<Object> petDestination;
  Ref<Object> scaleArm;
  Ref<Object> scaleNeedle;
  Ref<Animator> m_anim;
  Vec3 foodInPlateInitialPosition{0};
  Vec3 foodInPlateFilled{0, 0.018f, -0.23f};
  Vec3 scaleArmInitialPosition{0};
  Vec3 tempArmPos{0};
  float maxFillValue = 0.85f;
  float scaleNeedleRotation = 0;

  /// One frame of pouring.
  void Fill();
  void ResetFill();
  /// Above `maxFillValue` less 0.2, and at most `maxFillValue`.
  bool IsInCorrectFill() const;
  float GetMaxFillValue() const { return maxFillValue; }

  void Start() override;

 private:
  void ShowHeap();
};

/// The props' root: what only the pouring shows hides until then.
class Feed_Pet_World final : public Component {
 public:
  std::vector<Ref<Object>> phaseTwoElements;
  Ref<Feed_Pet_Ball> ball;
  Ref<Feed_Pet_Food> food;
  Ref<Feed_Pet_Scale> scale;

  void Start() override;
  void EnableElements();
};

/// The props of a "feed_pet_world" model, with their behaviours.
Feed_Pet_World& MakeFeedPetWorld(Object& model);

}  // namespace brinko::pets
