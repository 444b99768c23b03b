#pragma once

#include <vector>

#include "content/vfs.h"
#include "platform/audio/audio_source.h"
#include "platform/base/color.h"
#include "platform/render/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace brinko {
class Animator;
}  // namespace brinko

namespace brinko::monster_letters {

/// The letter monster's animator and voice: it idles, now and then burps or shows that it is
/// hungry, chews a good cookie with a happy phrase and grumbles at a wrong one.
class MonsterOfCookies final : public Component {
 public:
  static constexpr std::string_view kEatingState = "monster_of_letters_eating";

  Ref<Animator> animtr;
  Ref<AudioSource> audioSource;
  /// Seconds to the next idle gesture.
  float triggerRandomAnimation = 0;
  /// Idle gestures are allowed: not before the first eat or anger has ended, nor during one.
  bool update = false;

  Asset<AudioClip> idleClip;
  Asset<AudioClip> eatingClips;
  Asset<AudioClip> angryClips;
  Asset<AudioClip> hungryClips;
  Asset<AudioClip> burpClips;
  std::vector<Asset<AudioClip>> happyPhraseClips;
  std::vector<Asset<AudioClip>> angryPhraseClips;
  VFS soundsVfs;

  Task Eat();
  Task Angry();
  Task Burp();
  Task Hungry();
  void PlayIdleSound();
  void SetSoftVolume() { audioSource->volume = 0.15f; }
  void SetNormalVolume() { audioSource->volume = 1; }

  void Wake() override;
  void Start() override;
  void Update() override;

 private:
  /// Steps 1 and 2 of every sequence; an eat or anger also puts the next gesture off.
  void Begin(bool delayGestures);
  void End();
  static float LengthOf(const Asset<AudioClip>& clip);
};

/// Gives every new particle of its system a random size and colour, and switches the system's
/// emission on and off for the game.
class ColorBubblesParticles final : public Component {
 public:
  Ref<ParticleSystem> particleSys;
  float startSizeMin = 0.5f;
  float startSizeMax = 1.5f;
  float startSizeBase = 1;
  std::vector<Color> particleColors;
  /// The start sizes already given out; never emptied.
  std::vector<float> particleSizesUsed;

  void EnableEmission();
  void DisableEmission();
  void Emit(int quantity);
  Particle SetParticleSize(Particle particle);

  void Start() override;
  void Update() override;
};

}  // namespace brinko::monster_letters
