/*
 * Adds a countdown and a charging battery to the final syllable game, with one vowel as the ending
 * for a whole level. NewGame restarts the clock at the level's first question, Update runs it down
 * while shooting is allowed, and OptionCompleted charges the battery. When time runs out, Reset
 * removes the bubbles, darkens the scene and starts the game again.
 */
#include "games/capture/final_vowel/final_vowel.h"

#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "content/clips.h"
#include "games/capture/capture.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/surfaces.h"

namespace brinko::capture {
namespace {

constexpr CardCode kTimedVowelCard{"RCSFP2"};

constexpr float kLevelSeconds = 120;
constexpr int kTickingSeconds = 10;

}  // namespace

void TimedVowelGame::Build(const kit::Board& scene) {
  using namespace theme;
  CaptureGame::Build(scene);
  timerText = AddPill(scene.area, "Timer", {},
                      {.x = 0, .y = 1, .w = 42, .h = 24, .dx = 28, .dy = -19}, {.color = kWhite})
                  .label;
  Object& battery =
      *AddPanel(scene.area, "Battery", {.x = 1, .y = 1, .w = 38, .h = 20, .dx = -30, .dy = -19},
                {.radius = 5})
           .object;
  AddPanel(battery, "Pole", {.x = 1, .w = 6, .h = 8}, {.radius = 2, .shadow = false});
  bateryBar = AddProgressBar(battery, "Charge", {.w = -7, .h = -7});
  darkImage = AddPanel(*object, "Dark", {}, {.color = kClear, .radius = 0, .shadow = false});
  // The panel stays in place while it is clear, so it must not catch touches meant for what lies
  // beneath.
  darkImage->takesTouches = false;
}

void TimedVowelGame::Prepare() {
  // Runs first because it loads the objects and also sets acSlug and levels, which are replaced
  // below.
  FinalSyllableGame::Prepare();
  acSlug = kTimedVowelCard.Unique();
  instructionName = "companion_capture_syllabes_2_level_intro";
  levels = {1, 1, 1};
  // Three levels use the first three of the five mixed vowels, so no vowel comes back in a later
  // level.
  Random::Shuffle(vowels);
  for (const std::string& vowel : vowels)
    vowelLines.push_back(Clips::GetAudioClipTeacherLetter(vowel));
}

std::vector<std::string> TimedVowelGame::ChooseTargets() {
  std::vector<std::string> targets = objectsToUse;
  std::erase_if(targets, [this](const std::string& id) {
    return objectMatchings.at(id) != vowels[currentLevel];
  });
  // Drops the surplus. The asset needs at least three objects for each vowel, because resize would
  // pad a shorter list with empty ids.
  targets.resize(kOptionsPerLevel);
  return targets;
}

Task TimedVowelGame::NewGame() {
  if (optionIndex == 0) {
    time = kLevelSeconds;
    timerText->text = std::to_string(FloorToInt(time));
    bateryBar->SetShare(0);
  }
  co_await FinalSyllableGame::NewGame();
}

void TimedVowelGame::OptionCompleted() {
  // The bar goes to 1/3, 2/3 and then 1; the cast keeps the division from being a whole-number one
  // that gives 0.
  bateryBar->SetShare(static_cast<float>(optionIndex + 1) / kOptionsPerLevel);
  if (optionIndex + 1 == kOptionsPerLevel) LevelBar().IncreaseLevelBar();
}

void TimedVowelGame::Update() {
  CaptureGame::Update();
  // The clock stands still whenever shooting is off.
  if (!canShoot) return;
  const int shown = FloorToInt(time);
  timerText->text = std::to_string(shown);
  time -= Time::Delta();
  if (time < 0) {
    Run(Reset());
  } else if (time < kTickingSeconds && FloorToInt(time) != shown) {
    sounds[1]->PlayOneShot(kit::Effect("tic_tac_clock"));
  }
}

Task TimedVowelGame::Reset() {
  // Also stops Update from counting on and starting another Reset during the waits below.
  canShoot = false;
  sounds[1]->Stop();
  // The member list is emptied before the loop, so a change to it during Eliminate cannot disturb
  // the iteration.
  for (const Ref<ObjectBubble>& bubble : std::exchange(addedObjects, {}))
    bubble->Eliminate();
  Say({kit::Effect("shutdown")});
  co_await OverTime(1, [this](float t) { darkImage->color = kBlack.WithAlpha(0.85f * t); });
  Say({kit::Effect("Touch/card_wrong")});
  co_await Seconds(1);
  co_await OverTime(0.5f,
                    [this](float t) { darkImage->color = kBlack.WithAlpha(0.85f * (1 - t)); });
  StartGame(0.5f);
}

namespace {

void Register() {
  RegisterCapture<TimedVowelGame>("LIN_VIS_Capture_Final_Syllable_2", OneCard(kTimedVowelCard, 9),
                                  {LANGUAGE::ES}, {{CatalogueList::hubsTQ, "ZUQ3_CFS2"}});
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
