#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/vfs.h"
#include "games/social/courtesy/sequence.h"
#include "platform/scene/object.h"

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

/// Shows its tick when the scene is done.
class ChallengeLevel4d final : public Component {
 public:
  Ref<AppearVanish2D> checkmark;
  void Finish() { checkmark->Activate(); }
};

/// The bedroom again, the companion asleep: at the child's answer a prop of the room is switched
/// off, and the companion goes to sleep or wakes up; the scene then hands over by itself.
class Level4d final : public courtesy::CLevel {
 public:
  bool night = false;
  bool skyNight = false;
  /// The room's prop that the answer switches off; empty for none.
  std::string obtName = "Lamp";
  Ref<courtesy::Turnoffable> obt;
  Ref<courtesy::BrinqoCharacter> cha;
  Ref<Object> companionNormal;
  Ref<Object> companionSleep;
  std::vector<Ref<Object>> objects_day;
  std::vector<Ref<Object>> objects_night;
  Ref<Image> flash_img;
  float flash_time = 1;
  float wait_time = 2;
  Ref<AudioSource> clockSwitch;
  Ref<courtesy::AudioManager> companionVoices;
  Ref<Object> roomParent;
  Ref<Object> room;
  courtesy::ESequence opening;
  courtesy::ESequence answered;
  /// The question, shown once the companion has said what it is about.
  std::vector<Ref<Object>> answers;
  Ref<courtesy::ValidateDraggedAnswer> question;

  void MakeRoom(const VFS& vfs);
  void ShowQuestion();
  void QuestionAnswered();
  void init();
  void change();
  void flashIn(std::function<void()> cb);
  void flashOut(std::function<void()> cb);
  void Start() override;

 private:
  Task Flash(std::function<void()> c, float aa, float ba);
};

}  // namespace brinko::INTER_LIN_1_Magic_Words
