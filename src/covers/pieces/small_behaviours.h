#pragma once

#include <vector>

#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace brinko {

class AudioSource;
class ParticleSystem;
class SpongeAnim;

/// A sponge or coral that puffs up and sends out particles when touched; a compound one puffs
/// each of its drawn children, one after another within a second.
class SpongeAlone final : public Component, public PressHandler {
 public:
  Ref<ParticleSystem> ps;
  std::vector<Ref<SpongeAnim>> sponges;
  bool compound = false;

  void Start() override;
  void OnPressClick() override { Touch(); }
  void Touch();
};

/// A tap plays its object's sound, or stops it again, and silences the others.
class PlaySoundInObject final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audioObject;
  /// Every tap plays from the start; otherwise taps alternate play and stop.
  bool stopTouchAgain = false;
  bool playedSound = false;
  std::vector<Ref<AudioSource>> otherSounds;

  void OnRelease() override { PlaySound(); }
  void PlaySound();
};

}  // namespace brinko
