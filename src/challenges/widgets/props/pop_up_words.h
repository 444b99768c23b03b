#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

/// A word whose children, its letters or syllables, pop up in turn when it is pressed, while its
/// own source says it. Each child's animator gets the flag "play".
class Substantive final : public Component, public PressHandler {
 public:
  static constexpr float kLetterInterval = 0.12f;

  void PlaySubstantive();
  /// Ignored until the last letter has begun.
  void OnPress() override;

 private:
  Task PopLetters();

  TaskHandle popping;
};

/// Shows its renderer as its pop-up begins, while a target is in view.
class LetterInSubstantive final : public Component {
 public:
  void Update() override;
};

/// Shows its renderer as its pop-up begins. Pressed while idle, it pops up and speaks again.
class PopUpCharacter final : public Component, public PressHandler {
 public:
  void Update() override;
  void OnPress() override;
};

/// The sounds and the choice of animations of a sea creature.
class BrinkoCharacter final : public Component {
 public:
  enum class CharacterId { crab, fish, octopus, shark, turtle };

  CharacterId id = CharacterId::crab;
  std::vector<Asset<AudioClip>> clips;
  Ref<AudioSource> audioEnv;
  std::vector<Ref<AudioSource>> sounds;
  Ref<Animator> anim;

  static void AddAudioSources(Object& target, int count);
  void PlayEnvironmentSound();
  /// Below `count`, and not the last one again unless there is no other.
  int GetRandomAnimation(int count);

 private:
  int lastAnimation = -1;
};

/// Logs the extent of its label's text whenever that changes; an aid for laying out syllables.
class Syllable2D final : public Component {
 public:
  void Update() override;

 private:
  Vec2 logged{0};
};

}  // namespace brinko
