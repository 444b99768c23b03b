/*
 * Sets out the ocean clean-up game's waste kinds, the rows that hang waste on animals and the turn
 * game that runs the rounds. The pieces of waste report their collection through a callback that
 * takes the object, and CorrectAnswer has that same shape. Progress is a running total that
 * Complete measures against a goal, while the oxygen and rescue tasks are held as handles, from
 * which OxygenRunning and Rescuing answer. Scene references and progress are public, so code
 * outside the class can read and change them.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "games/nature/ocean/ocean_pieces.h"

namespace brinko {
// Used below only inside Ref, so a declaration is enough here; code that calls into a Button or an
// Image has to include its header.
class Button;
class Image;
}  // namespace brinko

namespace brinko::NAT_KIN_Recycle_Ocean_1 {

enum class WasteId { BICYCLE_RING, DIAPER, PLASTIC_BAG, PLASTIC_FISH_NET, SANDAL };
/// "Prefabs2/" and the piece's name.
std::string getWastePath(WasteId id);
std::string getWasteAssetName(WasteId id);

/// Where a piece sticks on an animal.
struct WasteOnAnimal {
  // CharacterId has no dolphin, so a row cannot put waste on one.
  CharacterId animalId;
  WasteId wasteId;
  std::string bodyPartName;
  Vec3 localPosition;
  Vec3 localScale;
  Vec3 localRotation;
};
// The result is a view and owns nothing, so the rows behind it must outlive its use.
std::span<const WasteOnAnimal> WasteRows(CharacterId animal);

inline constexpr CardSet kCards{"CAC_RROX", {{"UAC_RITOX", 1}}};

/// The child drags waste off the seabed and off marine animals into the companion's basket, before
/// the companion's oxygen runs out.
class Challenge_NAT_KIN_Recycle_Ocean_1 final : public kit::TurnGame {
 public:
  static constexpr std::string_view INTRO_CLIP = "companion_intro_help_me_clean_waste_ocean";
  static constexpr std::string_view QUESTION_1_CLIP = "companion_explore_marine_clean_waste";
  static constexpr std::string_view BASKET_FULL_TO_CLEAN = "companion_basket_full_to_clean";
  static constexpr std::string_view HELP_REMOVE_WASTE_ON_ANIMAL =
      "companion_help_marine_animal_remove_waste";
  static constexpr int wasteOnSeabed = 5;
  // The two limits add up to 10, the starting value of totalWasteToCollect; a change to one side
  // needs the other changed too if they are to agree.
  static constexpr int levelWasteLimit[] = {5, 5};
  // Evaluated while compiling, so the id has to be one that kCards lists.
  static constexpr UniqueCard UNAME_AC = kCards["UAC_RITOX"];
  static constexpr std::string_view collected_in_time = "collected_in_time";

  /// The scene's choice of a night seabed.
  bool isMiniGame = false;

  // The scene's parts.
  Ref<Object> world;
  Ref<Object> rig;
  Ref<Object> cameraEye;
  Ref<Object> companion2;
  Ref<Object> companionBody;
  Ref<Animator> companionAnimator;
  Ref<RandomMovement> companionMovement;
  Ref<Object> companionPositionFrontCameraAway;
  Ref<Object> companionPositionOnCameraWithBasket;
  Ref<Object> companionPositionToEmptyBasket;
  Ref<Object> basketOnCameraPosition;
  Ref<Object> basketPositionOnCompanion;
  Ref<Object> animalCameraPosition;
  Ref<Object> timer;
  Ref<Object> timerIndicator;
  float timerDuration = 120;
  Ref<Button> playButton;
  Ref<AudioSource> waterInSound;
  Ref<AudioSource> voice;
  Vec3 minPositionRange{0.8f, 0, 1.4f};
  Vec3 maxPositionRange{2.2f, 0, 3};

  // What the player reads.
  Ref<UnderwaterAnimals> underwaterAnimalsScr;
  Ref<Object> basket;
  Ref<Object> basketTarget;
  int level = 0;
  int totalWasteToCollect = 10;
  int totalWasteCollected = 0;
  std::vector<Ref<Object>> wasteCollectedOnLevel;
  std::vector<Ref<Object>> wasteObjects;
  std::vector<Ref<DragWasteObject>> wasteDragScr;
  bool cleaningBasket = false;
  bool oxygenEmpty = false;
  float timerCooldown = 0;
  int timesPlayed = 0;
  bool helpingAnimal = false;
  Ref<DragWasteObject> animalWaste;
  bool animalArrived = false;
  bool gyroOn = false;

  void StartMiniGame();
  void CorrectAnswer(Object& piece);
  void EnableWasteDragging();
  void DisableWasteDragging();
  // Counts past the goal still read as complete: with a goal of 10, a total of 9 gives false,
  // while 10 and 11 give true.
  bool Complete() const { return totalWasteCollected >= totalWasteToCollect; }
  // Asks the task's handle and not a flag, so there is nothing to reset when the task ends.
  bool OxygenRunning() const { return oxygenTimer.IsRunning(); }
  bool Rescuing() const { return throwingWasteOnAnimals.IsRunning(); }

 private:
  void Prepare() override;
  Task Ask() override;
  // Empty, so this hook leaves the waste and the counters as they are.
  void ClearGame() override {}

  void CreateWaste();
  void FallInView(Object& piece) const;
  Object& MakePiece(const std::string& name, bool onAnimal);
  void CleanAllWasteOfOcean();
  void ShowPlayMiniGameButton();
  void PlayMiniGame();
  Task PlayIntro();
  Task bringBasketToCamera(float duration);
  Task bringCompanionToCamera(float duration);
  // These tasks take their Ref arguments by value: a coroutine copies them into its frame, so they
  // outlast the caller's own variables across a co_await.
  Task FixBasketPosition(Ref<Object> anchor);
  Task MoveTo(Ref<Object> thing, Vec3 to, float seconds, bool eased);
  Task MoveToAnchor(Ref<Object> thing, Ref<Object> anchor, float seconds);
  void StartOxygenConsumption(float delay);
  Task MiniGameTimer(float delay);
  Task AnimateCorrectAnswer();
  Task SetNewOption();
  void CleanBasket();
  Task AnimateCompanionDrowning();
  Task RestartMiniGame();
  void ActivateGyro();
  void DeactivateGyro();
  float PlayCongratsSound();
  float PlayTeachWord();
  float Speak(std::string_view id, float extra = 0);
  void Swim(bool on);

  Task ThrowWasteOnAnimal();
  Task SetWasteOn(CharacterId kind);
  Task CreateWasteAndMoveToAnimal(Ref<Object> animal, float fallingDuration, CharacterId kind);
  void OnRemovedFromAnimal(Ref<Object> animal);
  void RestartRescues();

  std::vector<std::string> draggingWasteObjectsPrefabs;
  TaskHandle correctAnswerAnimation;
  TaskHandle validatingProgressFinished;
  TaskHandle oxygenTimer;
  TaskHandle throwingWasteOnAnimals;
  bool validateProgressFinished = false;
  bool helpAnimalShowedMessage = false;
  Ref<Image> basketRim;
};

}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
