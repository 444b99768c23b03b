/*
 * Holds two capture games: one asks for pictures by their cluster, the other for cursive letters
 * among printed ones. In both, AddObjects mixes the level's options into a member list and NewGame
 * reads the entry at optionIndex, so the list must not change between questions. FindFrFlGame
 * shows its target on the sign and lets the child shoot at once, while SpaceLettersGame first
 * waits for its spoken question.
 */
#include "games/capture/letter_games.h"

#include "challenges/framework/ui_companion_message.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/clips.h"
#include "core/texts.h"

namespace brinko::capture {
namespace {

kit::Clip LetterSound(const Text& letter) {
  // Lowered first, so both cases of a letter share one sound.
  return Clips::GetAudioClipAlphabetPhonetic(letter.ToLower());
}

}  // namespace

const std::vector<std::vector<FindFrFlGame::OptionInfo>>& FindFrFlGame::Options() {
  static const std::vector<std::vector<OptionInfo>> kLevels{
      {{"fruit_s", "fr"}, {"jar", "fr"}, {"flower", "fl"}, {"flute", "fl"}},
      {{"raspberry", "fr"},
       {"costume", "fr"},
       {"fruit_s", "fr"},
       {"flan", "fl"},
       {"flamingo", "fl"},
       {"flower", "fl"}},
      {{"fridge", "fr"},
       {"forehead", "fr"},
       {"raspberry", "fr"},
       {"jar", "fr"},
       {"flute", "fl"},
       {"flan", "fl"},
       {"flamingo", "fl"},
       {"flower_s", "fl"}},
  };
  return kLevels;
}

void FindFrFlGame::Prepare() {
  levels = {3, 3, 3};
}

Task FindFrFlGame::Ask() {
  co_await PlayInstruction(Slug() + "_intro");
  co_await CaptureGame::Ask();
}

void FindFrFlGame::AddObjects() {
  levelOptions = MathUtils::Mess(At(Options(), currentLevel));
  for (const OptionInfo& option : levelOptions) {
    ObjectBubble& bubble = AddObject(option.group, Sound(option.word));
    bubble.SetPicture(Picture(option.word + "_1"));
    // The picture of a jar, in the group fr, gets UAC_CONGROFR.
    bubble.ac = fmt::format("UAC_CONGRO{}", Text(option.group).ToUpper());
  }
}

Task FindFrFlGame::NewGame() {
  const std::string& group = levelOptions[optionIndex].group;
  SetTarget(group);
  canvasElements->SetWord(Text(group).ToUpper(), Sound(group));
  canvasElements->syllableTouch->OnTouch();
  canShoot = true;
  co_return;
}

void SpaceLettersGame::Prepare() {
  levels = {3, 3, 3};
  shouldHideTarget = true;
}

void SpaceLettersGame::AddObjects() {
  constexpr const char* kLevels[] = {"xyz", "XYZ", "xyzXYZ"};
  // The last level mixes six letters, of which the three questions ask the first three.
  letters = MathUtils::Mess(Text(kLevels[currentLevel]).Characters());
  for (const Text& letter : letters) {
    ObjectBubble& bubble = AddObject(letter, LetterSound(letter));
    bubble.SetText(letter, Typeface::Handwriting);
    // A small x gives UAC_SLH1XL and a capital one UAC_SLH1XU.
    bubble.ac = fmt::format("UAC_SLH1{}{}", letter.ToUpper(), letter.IsUpper() ? "U" : "L");
  }
  // Printed letters share the id wrong, which no question targets, so even the right letter in
  // print is no answer.
  for (const Text& letter : Text("xXyYzZ").Characters())
    AddObject("wrong", LetterSound(letter)).SetText(letter);
}

Task SpaceLettersGame::NewGame() {
  SetTarget(letters[optionIndex]);
  co_await AskForLetter();
  // Comes after the question has been asked, so shots wait for its end.
  canShoot = true;
}

Task SpaceLettersGame::AskForLetter() {
  // A copy, which stays the same while the coroutine is suspended.
  const Text letter = letters[optionIndex];
  const bool upper = letter.IsUpper();
  const std::string letterCase = fmt::format("{}_{}", letter.ToLower(), upper ? "upper" : "lower");
  // The message call yields the length of its audio, and the sign is set only after that time.
  co_await Seconds(Banner().ShowMessageWithAudio(
      Texts::GetTextActivities(Slug() + "_ask_" + letterCase),
      {Sound(Slug() + "_intro_0"), Sound(letterCase), Sound(Slug() + "_intro_1")}, true));
  canvasElements->SetWord(letter, LetterSound(letter));
}

}  // namespace brinko::capture
