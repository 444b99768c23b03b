#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

class Animator;
class Joystick;
class ParticleSystem;

/// Brings a dog or a cat to life. Every pet's model is built with one.
class PetRealistic final : public Component, public PressHandler {
 public:
  enum class PetType { cat, dog };
  enum class PetEffect { None, Happy, Love, Sad, Dirt, Tick, Food, Bubbles };
  enum class PetAnimations { None, Sit, Sleep, Eat, Jump, Fear, Lick };

  PetType petType = PetType::dog;
  /// How many idles it chooses among.
  int maxRnd = 5;
  bool canTouch = true;
  /// It walks towards this for as long as it is set.
  Ref<Object> followObject;

  void Animate_Random() { SetRandomAnimationsStatus(true); }
  void SetRandomAnimationsStatus(bool status);
  /// The same action twice running is ignored.
  void Animate(PetAnimations action, bool playVoice);
  /// It answers with its voice, and a clean pet shows its joy at every fourth touch.
  void Touch();
  /// One effect shows at a time. `cleanMaterial` washes the dirt off first.
  void PlayEffect(PetEffect effect, bool cleanMaterial = true, bool playSfx = true);
  void PlayVoice(float volume, bool onlySound = false);
  /// Makes every effect now, unseen, so that a game can have them sent ahead of its boards.
  void PrepareEffects();
  /// Once, within three seconds.
  void PlayVoiceRandomTime(float volume);
  Asset<AudioClip> GetSound(std::string_view name) const;
  void SetJoystick(Ref<Joystick> stick) { joystick = stick; }
  void SetColliderEnabled(bool enabled);
  bool IsDirty() const { return mud->IsActiveSelf(); }

  void Wake() override;
  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  Task Walk();
  void WalkByJoystick();
  void WalkToTarget();
  void SetWalking(bool now);
  ParticleSystem& EffectNamed(const std::string& name);
  /// The picture that the particles of an effect show, which may depend on the kind of pet.
  std::string EffectPicture(std::string_view name) const;

  Ref<Animator> animator;
  Ref<AudioSource> voice;
  Ref<AudioSource> effects;
  Ref<Object> mud;
  Ref<Joystick> joystick;
  Ref<ParticleSystem> lastEffect;
  PetAnimations lastAnimation = PetAnimations::None;
  bool randomize = false;
  bool walking = false;
  float isWalkingDelay = 0;
  float nextIdleAt = 0;
  float touchDelay = 0;
  int touchCount = 0;
};

}  // namespace brinko
