#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/physics/handlers.h"

namespace brinko {
class Button;
class CanvasGroup;
class CharacterController;
class Image;
class Joystick;
class Label;
class ParticleSystem;
}  // namespace brinko

namespace brinko::pets {

class VIS_NAT_Home_Adopt_Answer;

/// The child walks through a town with the joystick, against the clock, looking for lost dogs and
/// cats that a map marks. A pet close enough is tapped: its situation is told, and of three
/// answers a good one rescues it. Six rescued pets win; when the time is up, the child tries again.
class Challenge_VIS_NAT_Home_Adopt_1 final : public kit::TurnGame {
 public:
  enum class LostPetWeather { Sunny, Rainy };

  /// One answer: "good_" or "bad_" and a number; 0 points is a wrong one.
  struct LostPetQuestion {
    std::string id;
    std::string icon;
    int points = 0;
    bool isSpecial = false;
  };

  struct LostPet {
    /// The pet's model, drawn from its kind's list.
    std::string name;
    PetRealistic::PetAnimations animation = PetRealistic::PetAnimations::None;
    PetRealistic::PetEffect effect = PetRealistic::PetEffect::None;
    LostPetWeather weather = LostPetWeather::Sunny;
    /// Empty, "trash" (it stands on a bin) or "thin" (it shows ticks).
    std::string specialProp;
    /// The banner text and clip that tell the finding.
    std::string title;
    std::array<LostPetQuestion, 3> questions;
    Ref<PetRealistic> petRealistic;
  };

  /// The lost pets, each with its kind ("cat" or "dog") for the model that is drawn.
  struct LostPetRow {
    std::string_view kind;
    PetRealistic::PetAnimations animation;
    PetRealistic::PetEffect effect;
    LostPetWeather weather;
    std::string_view title;
    std::string_view prop;
    std::array<LostPetQuestion, 3> questions;
  };
  static std::span<const LostPetRow> LostPetRows();
  static std::span<const std::string_view> ModelsOf(std::string_view kind);

  static constexpr int petsToFind = 6;
  static constexpr float kTooFar = 7;
  static inline Ref<Challenge_VIS_NAT_Home_Adopt_1> instance;

  int petsFound = 0;
  float timeRemaining = 0;
  bool timerIsRunning = false;
  bool inQuestion = false;
  std::vector<LostPet> lostPets;
  const LostPet* currentLostPet = nullptr;
  Ref<VIS_NAT_Home_Adopt_Answer> lastTouched;

  Ref<CanvasGroup> cgJoy;
  Ref<CanvasGroup> cgQuestions;
  Ref<CanvasGroup> cgMap;
  Ref<Joystick> joystick;
  Ref<Object> optionsContainer;
  Ref<Object> optionPrefab;
  Ref<Label> questionText;
  Ref<Label> petLeftStatusText;
  Ref<Label> countDownText;
  Ref<Button> btnMap;
  Ref<Button> btnTryAgain;
  Ref<Image> mapRaw;
  Ref<Object> mapCam;
  Ref<Object> mapIndicatorPlayer;
  Ref<ParticleSystem> weatherRain;
  Ref<Object> city;
  Ref<Object> petLocations;
  Ref<Object> playerStartLocations;
  Ref<Object> walker;
  Color skyNormal = Color::Hex(0xBFE6FF);
  Color skyRainy = Color::Hex(0x8E9AAE);

  /// A pet was tapped.
  void ShowQuestions(LostPet& pet);
  bool IsTooFarFromPet(const Object& pet);
  void OnTouchAnswer(VIS_NAT_Home_Adopt_Answer& answer);
  void PlayWalkSound();
  void StopWalkSound();
  void OnMap();
  void OnTryAgain();
  /// Shows or hides a panel; the map's also sounds as it opens and closes.
  void SetCanvasGroup(CanvasGroup& group, bool visible);
  /// The sound of the map as it opens, or closes.
  static std::string_view MapSound(bool shown);
  /// "06:00" for a countdown that has just begun.
  static std::string CountDown(float seconds);

  void Wake() override;
  void Update() override;

 private:
  void Prepare() override;
  Task Ask() override;

  void BuildLostPets();
  void ClearGame() override;
  Task StartTry(float startDelay);
  void PlacePets();
  static Text QuestionOf(std::string_view title);
  Task EnableOptions(float seconds);
  Task FindNextPet();
  void OnGameOver();
  void DisplayCountDown(float t);
  void SetSky(bool rainy);

  Ref<AudioSource> mapSounds;
  Ref<AudioSource> sadMusic;
  Ref<AudioSource> steps;
  TaskHandle tryTask;
  bool placedAhead = false;
};

/// The player's eyes in the town, walked and turned by the joystick, which turn towards a pet,
/// close in on it and come back when a rescue begins and ends.
class VIS_NAT_Home_Adopt_Camera final : public Component {
 public:
  Ref<Joystick> joystick;
  float moveSpeed = 4;
  float rotateSpeed = 70;
  float yRotation = 0;
  bool canWalk = false;
  Ref<CharacterController> charControl;
  Vec3 targetPosition{0};
  Vec3 startPosition{0};
  Quat startRotation = kNoRotation;

  void Wake() override;
  void SetRotation();
  void Look(const Object& target);
  void ZoomIn();
  void ZoomOut();
  void Update() override;
};

/// One answer of a rescue: its picture, the check once it was accepted, and the badge of a special
/// one.
class VIS_NAT_Home_Adopt_Answer final : public Component {
 public:
  Ref<Image> icon;
  Ref<Object> checkMark;
  Ref<Object> special;
  Ref<Button> m_button;
  Challenge_VIS_NAT_Home_Adopt_1::LostPetQuestion lostPetQuestion;

  void Set(const Challenge_VIS_NAT_Home_Adopt_1::LostPetQuestion& question, Asset<Sprite> sprite);
  void Complete();
  void OnClick();
};

/// On each lost pet: a tap opens its rescue, once.
class VIS_NAT_Home_Adopt_Pet final : public Component, public PressHandler {
 public:
  Challenge_VIS_NAT_Home_Adopt_1::LostPet* lostPet = nullptr;
  bool initiated = false;

  void OnPress() override;
};

}  // namespace brinko::pets
