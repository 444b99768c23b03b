#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"
#include "content/word_objects.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Animator;

/// Swells at a push, and creeps back to its size.
class SpongeAnim final : public PhysicsStepped {
 public:
  float damping = 0.9f;
  float stiffness = 0.05f;

  void Disturb(float afterSeconds, float amount);
  void Start() override { restScale = object->LocalScale(); }

 private:
  void FixedUpdate() override;

  Vec3 restScale{1};
  float factor = 1;
  /// How much `factor` changed in the last step.
  float change = 0;
  float reactionTime = 0;
  float push = 0;
};

/// Keeps the camera's backdrop up for as long as it is enabled.
class MorviPalace final : public Component, public PressHandler {
 public:
  Ref<Animator> anim;

  static void ActiveBackground(bool shown);

  void OnEnable() override { ActiveBackground(true); }
  void OnDisable() override { ActiveBackground(false); }
  void OnPress() override;
};

/// Plays an animation of its object together with the clip of the same index.
class TestExp final : public Component {
 public:
  std::vector<Asset<AudioClip>> sounds;
  Ref<AudioSource> audioSource;

  void PlayAnimation(int id);
};

/// A tap brings the butterfly or, as often, the first animation of the object's `TestExp`.
class FlowerExp final : public Component, public PressHandler {
 public:
  void OnPress() override;
};

/// On the whole earth: a tap opens it up.
class ShowEarthLayer final : public Component, public PressHandler, public EarthLayersHandler {
 public:
  Ref<Object> earthLayers;

  void ShowEarth() override;
  void OnPress() override { ShowEarth(); }
};

/// On the opened earth: a tap closes it.
class HideEarthLayer final : public Component, public PressHandler {
 public:
  Ref<Object> earthNormal;

  void OnPress() override;
};

/// A ball that grows from nothing, and then drops, spinning.
class Ball_Fenix final : public Component {
 public:
  float scale = 2.3f;
  float growingSeconds = 1;
  /// Multiplies the angles of a random turn into its spin.
  float initialSpin = 0;

  void Start() override { Run(Grow()); }

 private:
  Task Grow();
};

}  // namespace brinko
