#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/math.h"

namespace brinko {
class AudioSource;
class Button;
class ParticleSystem;
}  // namespace brinko

namespace brinko::NAT_VIS_1_Ecosystem {

enum class Ecosystem { SAVANNA, POLAR, JUNGLE, MARINE, DESERT };

/// "savanna", "polar", "jungle", "marine" or "desert": the key of its name.
std::string NameOf(Ecosystem ecosystem);

struct Animal {
  /// Its 3D object and its sound.
  std::string modelId;
  std::string iconId;
  /// Its spoken and written name.
  std::string i18nId;
  UniqueCard acchievementId;
  Ecosystem ecosystem;
};

struct EcosystemAnimal : Animal {
  Vec3 scale{1};
  Vec3 position{0};
  Vec3 rotation{0};
  /// Other places among the five where it lives as well, so that it is never shown as a wrong
  /// answer there.
  std::vector<Ecosystem> alsoLivesIn;
};

std::span<const EcosystemAnimal> AllOptions();
/// Whether a child who names this animal for that place is right.
bool LivesIn(const EcosystemAnimal& animal, Ecosystem ecosystem);

/// The questions of one game: 9 different animals, the first 5 of five places, the next 4 of the
/// places other than the fifth's, and never one place twice in a row.
std::vector<const EcosystemAnimal*> PrepareOptionsToPlay(int questions);
/// The animals of one question's buttons, drawn from the game's questions, each of another place
/// and none that also lives in the asked one; the asked animal is among them.
std::vector<const EcosystemAnimal*> DrawButtons(const EcosystemAnimal& asked,
                                                std::span<const EcosystemAnimal* const> drawn,
                                                int count);

/// The seconds that a clip lasts, and one for a clip that is missing.
float ClipSeconds(const kit::Clip& clip);

class Challenge_NAT_VIS_1_Ecosystem;

/// One answer button: its picture and name, and the animal it stands for.
class AnimalButton final : public Component {
 public:
  Ref<Challenge_NAT_VIS_1_Ecosystem> game;
  const EcosystemAnimal* animal = nullptr;
  Ref<Button> button;

  void Clicked();
};

/// The quiz: in each world, which of the animals on the buttons lives here? The camera then travels
/// to the next world.
class Challenge_NAT_VIS_1_Ecosystem final : public kit::TurnGame {
 public:
  static constexpr int questionsToPlay = 9;

  // The scene's parts.
  Ref<Object> cameraTransform;
  Ref<Object> cameraEye;
  Ref<Object> plane;
  Ref<Object> optionsButtonsContainer;
  Ref<Button> buttonNext;
  Ref<AudioSource> world;

  // What the player reads.
  std::vector<const EcosystemAnimal*> optionsToPlay;
  const EcosystemAnimal* currentOption = nullptr;
  const EcosystemAnimal* previousOption = nullptr;
  std::vector<Ref<AnimalButton>> inGameButtons;
  bool buttonsTouchable = false;
  int difficult = 0;
  Ref<Object> currentEcosystem;

  void CorrectAnswer(AnimalButton& button);
  void WrongAnswer(AnimalButton& button);
  void ContinueNextOption();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task PlayIntro();
  Task PlayNewOptionSound();
  Task PlayInstructionAndNameEcosystem();
  Task CreateButtonOptions();
  Task AnimateCorrectAnswer();
  Task NextAfterTip();
  void CreateAnimal();
  void CleanButtons();
  float PlayTipsEcosystem();

  // The worlds.
  void SetFirstEcosystem();
  void HoldWhatTheRoundsShow();
  Task TravelToNextEcosystem();
  Ref<Object> InstantiateNextEcosystem();
  void SetPlaneMaterial();
  void SetSkyGradient();
  void PlayEcosystemSound();
  void SetEcosystemPostEffects();
  void Underwater(bool in);
  void Preview(bool on);
  void CreateBirds();
  void KillBirds();

  int indexOpt = 0;
  float timeInstructionName = 0;
  bool playTips = true;
  bool firstAsked = false;
  float nextEcoYPos = 0;
  std::vector<Ref<Object>> birds;
  Ref<Object> animal;
  /// The journeys' one-shot sounds.
  Ref<AudioSource> fx;
  /// Rise past the camera as it goes into the sea and out of it.
  Ref<ParticleSystem> bubblesInOut;
};

}  // namespace brinko::NAT_VIS_1_Ecosystem
