#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/base/text.h"
#include "platform/physics/handlers.h"

namespace brinko {
class Button;
class Image;
class Label;
class PetRealistic;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::pets {

class TopicIntro;

/// One answer to a question of a pet care quiz.
struct PetCareOption {
  /// Its place in its question's text ids, from 1.
  int number = 1;
  std::string icon;
  bool correct = false;
  /// Added to its text id: empty, or "_cat".
  std::string variant;
  std::string AC;
};

class Challenge_INTER_VIS_Home_Care_1;

/// An answer card: the first tap reads it, the next one, once the reading is over, answers.
class DCCard final : public Component {
 public:
  std::string id;
  Ref<Object> checkmark;
  Ref<Object> wrongmark;
  Ref<Image> icon;
  Ref<Label> tx;
  bool correct = false;
  bool touched = false;
  Ref<Button> m_button;
  std::string AC;

  void Set(std::string i, Text t, Asset<Sprite> s, bool c, std::string ac);
  void RestoreMarks();
  void OnClick();
  void Update() override;
};

/// What a dog or a cat needs at home: seven questions, each with two right cards of four, after a
/// screen of topics that the companion explains.
class Challenge_INTER_VIS_Home_Care_1 final : public kit::TurnGame {
 public:
  struct Variant {
    std::string_view slug;
    std::vector<std::string> topics;
    std::vector<std::string> pets;
    bool cat = false;
  };
  static std::span<const Variant> Variants();
  /// The four options of each question, from 1, for the dog or the cat.
  static std::map<int, std::vector<PetCareOption>> Quiz(bool cat);
  /// "companion_pet_care_" + question + "-" + the option's number and variant.
  static std::string OptionId(int question, const PetCareOption& option);

  static Ref<Challenge_INTER_VIS_Home_Care_1> instance;

  Ref<TopicIntro> intro;
  Ref<Object> container3d;
  Ref<Object> gridContainerOptions;
  Ref<Object> optionCardPrefab;
  Ref<UIParticleSystemFX> uiParticles;
  std::string currentAC;
  std::vector<Ref<DCCard>> optionsInGame;
  int correctsByLevelCount = 0;
  int correctsByLevelTotal = 0;
  bool blockInteraction = true;
  Ref<PetRealistic> obj3dPet;
  /// 0 before the hint, 1 while it shows, 2 once a right card has been found.
  int handHint = 0;

  /// From 1.
  int Question() const { return question; }
  bool VoicePlaying() const;
  void PlayVoice(const std::string& id);
  void OnTouchCorrectCard(const std::string& id);
  void OnTouchIncorrectCard();

  void Wake() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task CorrectAnswer(std::string id);
  void SpawnPet();

  const Variant* variant = nullptr;
  std::map<int, std::vector<PetCareOption>> quiz;
  int question = 1;
  Ref<Object> handTarget;
  Ref<Object> hand;
  bool started = false;
};

}  // namespace brinko::pets
