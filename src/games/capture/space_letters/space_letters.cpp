/*
 * Asks for a handwritten letter in one case, among bubbles that also hold printed letters.
 * AddObjects fixes the shuffled order of `letters` for the level, and each question takes the
 * entry at optionIndex, both as the target and for the prompt. Names keep their case while sounds
 * drop it, so x and X sound alike but are different answers.
 */
#include "games/capture/space_letters/space_letters.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/clips.h"
#include "core/texts.h"
#include "games/capture/capture.h"

namespace brinko::capture {
namespace {

kit::Clip LetterSound(const Text& letter) {
  return Clips::GetAudioClipAlphabetPhonetic(letter.ToLower());
}

}  // namespace

void SpaceLettersGame::Prepare() {
  levels = {3, 3, 3};
  shouldHideTarget = true;
  // The letters float all round, above and below too: without the arrow a child may turn for
  // minutes before the one asked for comes into view.
  neverHideIndicator = true;
}

void SpaceLettersGame::AddObjects() {
  constexpr const char* kLevels[] = {"xyz", "XYZ", "xyzXYZ"};
  letters = MathUtils::Mess(Text(kLevels[currentLevel]).Characters());
  for (const Text& letter : letters) {
    ObjectBubble& bubble = AddObject(letter, LetterSound(letter));
    bubble.SetText(letter, Typeface::Handwriting);
    // The card ends in the letter's capital, then its case: x gives UAC_SLH1XL and X gives
    // UAC_SLH1XU. Register lists the same six endings, so the two must change together.
    bubble.ac =
        kit::CardNamed(fmt::format("UAC_SLH1{}{}", letter.ToUpper(), letter.IsUpper() ? "U" : "L"));
  }
  // The six printed letters join every level under one name that no single-letter target equals,
  // so even the letter asked for does not match when it is printed.
  for (const Text& letter : Text("xXyYzZ").Characters())
    AddObject("wrong", LetterSound(letter)).SetText(letter);
}

Task SpaceLettersGame::NewGame() {
  SetTarget(letters[optionIndex]);
  co_await AskForLetter();
  // Comes after the prompt, so this task does not open shooting while the letter is being asked
  // for.
  canShoot = true;
}

Task SpaceLettersGame::AskForLetter() {
  // A copy, so that the canvas gets the letter that was asked for even if optionIndex moves during
  // the wait.
  const Text letter = letters[optionIndex];
  const bool upper = letter.IsUpper();
  // For X this is x_upper, which names both the text, <slug>_ask_x_upper, and the middle one of
  // the three sounds.
  const std::string letterCase = fmt::format("{}_{}", letter.ToLower(), upper ? "upper" : "lower");
  co_await Seconds(Banner().ShowMessageWithAudio(
      Texts::GetTextActivities(Slug() + "_ask_" + letterCase),
      {Sound(Slug() + "_intro_0"), Sound(letterCase), Sound(Slug() + "_intro_1")}, true));
  canvasElements->SetWord(letter, LetterSound(letter));
}

namespace {

void Register() {
  RegisterCapture<SpaceLettersGame>("LIN_VIS_Space_Letters_Handwritten_1",
                                    Cards("SLH1", {"XU", "XL", "YU", "YL", "ZU", "ZL"}, 1),
                                    kAllLanguages);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
