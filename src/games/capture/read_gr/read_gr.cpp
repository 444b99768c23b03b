/*
 * Runs a three-level game in which a word is shown and said, and its bubble has to be found.
 * AddObjects shuffles the level's words into `words`, and NewGame and SayWord then read that order
 * through optionIndex, so the objects must be added before a question is put.
 * PlayIncorrectInstruction says the current word again without choosing another.
 */
#include "games/capture/read_gr/read_gr.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "games/capture/capture.h"

namespace brinko::capture {
namespace {

constexpr CardCode kReadGrCard{"CGRGR"};

}  // namespace

void ReadGrGame::Prepare() {
  acSlug = kReadGrCard.Unique();
  levels = {3, 3, 3};
  neverHideIndicator = eliminateSimilar = true;
}

Task ReadGrGame::Ask() {
  co_await PlayInstruction(Slug() + "_level_intro");
  co_await CaptureGame::Ask();
}

void ReadGrGame::AddObjects() {
  static const Words kLevels[] = {{"gr_crane", "gr_grey", "gr_ogre", "tiger"},
                                  {"cricket", "black", "gr_grain", "gr_group", "gr_shout"},
                                  {"barn", "farmer", "crab", "gr_hail", "gr_tear", "gr_joy"}};
  words = MathUtils::Mess(kLevels[currentLevel]);
  // Two passes over the same shuffled list put each word in play twice: the first level's 4 words
  // make 8 bubbles.
  for (int copy = 0; copy < 2; ++copy) {
    for (const std::string& word : words)
      AddObject(word, Sound(word)).Spell(Texts::GetTextNameCharacter(word));
  }
}

Task ReadGrGame::NewGame() {
  SetTarget(words[optionIndex]);
  // The text is left empty, so the canvas gets the word's sound but not its spelling.
  canvasElements->SetWord({}, Sound(words[optionIndex]));
  canShoot = true;
  co_await SayWord();
}

Task ReadGrGame::SayWord() {
  const std::string word = words[optionIndex];
  co_await Seconds(
      Banner().ShowMessageWithAudio(Texts::GetTextNameCharacter(word), Sound(word), true));
  canvasElements->syllableTouch->OnTouch();
}

Task ReadGrGame::PlayIncorrectInstruction() {
  co_await PlayInstruction(Slug() + "_level_incorrect");
  // Started without co_await, so this task does not wait for the word to end.
  Run(SayWord());
}

namespace {

void Register() {
  RegisterCapture<ReadGrGame>("LIN_VIS_Consonantal_Groups_Read_Gr", OneCard(kReadGrCard, 9));
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
