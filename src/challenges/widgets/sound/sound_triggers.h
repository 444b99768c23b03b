#pragma once

#include "challenges/widgets/helpers/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// Plays a clip once, on its object's first source, each time that something happens to the object.
class SoundOnEvent final : public Component,
                           public PointerDownHandler,
                           public CollisionHandler,
                           public TriggerHandler {
 public:
  /// The first two are for a UI element, and the others for a 3D collider.
  enum class Cause { PointerDown, ButtonClick, Collision, TriggerEnter };

  SoundOnEvent(Cause cause, Asset<AudioClip> sound) : cause(cause), sound(std::move(sound)) {}

  Cause cause;
  Asset<AudioClip> sound;

  void PlaySound();

  void Start() override;
  void OnPointerDown(const PointerEvent&) override { PlayFor(Cause::PointerDown); }
  void OnCollisionEnter(const Collision&) override { PlayFor(Cause::Collision); }
  void OnTriggerEnter(Collider&) override { PlayFor(Cause::TriggerEnter); }

 private:
  void PlayFor(Cause happened);
};

/// Plays a built-in clip at a collision, with a rest between two.
class PlaySoundOnCollide final : public Component, public CollisionHandler {
 public:
  std::string soundPath;
  float delayToRepeat = 0;
  /// `Untagged` takes any collider.
  Tags collideWithTag = Tags::Untagged;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  float quietUntil = -1;
};

/// Plays a source when its collider is pressed.
class PlayClick final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audioSource;

  void OnPress() override { audioSource->Play(); }
};

/// When pressed, silences everything but the music and plays `startClip`. `endClip` then becomes
/// the clip of its source.
class PlayOnTouch final : public Component, public PressHandler {
 public:
  Asset<AudioClip> startClip;
  Asset<AudioClip> endClip;
  /// The music; that of the main camera's source, if it has one.
  Asset<AudioClip> bgClip;

  void Start() override;
  void OnPress() override;
};

/// A press switches a light, with the sound of its object's source.
class ToggleLightOnClick final : public Component, public PressHandler {
 public:
  Ref<Light> light;

  void OnPress() override;
};

/// Plays sources while their particles play: again and again, or once ever.
class ParticleSystemSound final : public Component {
 public:
  struct PSSound {
    Ref<ParticleSystem> particleSystem;
    Ref<AudioSource> audioSource;
    bool audioLoop = false;
    bool audioPlayed = false;
  };

  std::vector<PSSound> particles;

  void Update() override;
};

}  // namespace brinko
