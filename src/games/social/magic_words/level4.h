#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/social/courtesy/sequence.h"
#include "games/social/magic_words/bedroom_level.h"

namespace brinko {
class AudioSource;
class Image;
}  // namespace brinko

namespace brinko::courtesy {
class AudioManager;
class BrinqoCharacter;
class Turnoffable;
class ValidateDraggedAnswer;
}  // namespace brinko::courtesy

namespace brinko::INTER_LIN_1_Magic_Words {

/// A tick that shows at once and fades to nothing.
class AppearVanish2D final : public Component {
 public:
  float vanishTime = 1;
  bool hideOnStart = true;

  void Activate();
  void Start() override;

 private:
  Task Vanish();
  Ref<Image> _image;
  TaskHandle fading;
};

/// Holds the tick of the tower of three; the scene shows it.
class ChallengeLevel3c final : public Component {
 public:
  Ref<AppearVanish2D> checkmark;
};

/// Shows its tick when the scene is done.
class ChallengeLevel4d final : public Component {
 public:
  Ref<AppearVanish2D> checkmark;
  void Finish() { checkmark->Activate(); }
};

/// The bedroom again, the companion asleep: at the child's answer a prop of the room is switched
/// off, and the companion goes to sleep or wakes up; the scene then hands over by itself.
class Level4d final : public BedroomLevel {
 public:
  /// The room's prop that the answer switches off; empty for none.
  std::string obtName = "Lamp";
  Ref<courtesy::Turnoffable> obt;
  Ref<courtesy::BrinqoCharacter> cha;
  Ref<AudioSource> clockSwitch;
  Ref<courtesy::AudioManager> companionVoices;
  courtesy::ESequence opening;
  courtesy::ESequence answered;

  /// The prop of `obtName` in the room, once its room is made.
  void FindProp();
  void QuestionAnswered();
  /// The companion starts asleep in both rooms.
  void init();
  void Start() override;
};

}  // namespace brinko::INTER_LIN_1_Magic_Words
