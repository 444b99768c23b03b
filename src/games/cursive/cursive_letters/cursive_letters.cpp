/*
 * Lets the child pick a letter from a grid and trace it, with one class for capitals and small
 * letters. BuildCursiveLettersScene sets the case, and Wake and Start derive the file names, cards
 * and letters from it. In normal mode the whole alphabet is dealt and a pick goes through
 * HandleActionStandard; in workbook mode gridGeneric offers a few letters that depend on the page
 * and the book. SetLetter starts the tracing, and OnCorrect and OnError record each result on the
 * letter's card. Register enters both cases as variants of one activity.
 */
#include "games/cursive/cursive_letters/cursive_letters.h"

#include "ar/brinko_data_trackable.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/tracing/funny_dots.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"

namespace brinko::cursive {
namespace {

using Self = Challenge_KIN_LIN_Cursive_Letters_Lower;

// Compared in full with the trackable that was found, to tell which case's page the child has.
constexpr char kUpperPage[] = "marker_activity_kin_tracing_letters_up_cur_2";
constexpr char kLowerPage[] = "marker_activity_kin_tracing_letters_low_cur_2";

std::string Upper(std::string_view text) {
  return Text(text).ToUpper().Utf8();
}
std::string Lower(std::string_view text) {
  return Text(text).ToLower().Utf8();
}

}  // namespace

std::vector<std::string> Self::WorkbookLetters(bool caseKnown) {
  const std::vector<std::string> vowels{"A", "E", "I", "O", "U"};
  // Without a known case the book is not looked at and the vowels are offered. With one, the first
  // book check that holds decides: ten letters, then seven, and otherwise the vowels.
  if (!caseKnown) return vowels;
  if (AppModes::IsBook(TQMODE::DXQ2)) return {"A", "E", "I", "O", "U", "M", "P", "S", "L", "T"};
  if (AppModes::IsCOTQ()) return {"A", "E", "I", "O", "U", "M", "P"};
  return vowels;
}

std::string Self::PatternFolder() {
  switch (AppModes::Instance().appType) {
    case APPTYPE::BRINKO:
      return "Challenges/Patterns/Letters/Letters Cursive/";
    case APPTYPE::TQ:
      return "Challenges/Patterns/Letters/Letters Cursive TQ/";
    default:
      return "";
  }
}

void Self::Wake() {
  letters = Language::Is(LANGUAGE::ES) ? lettersES : lettersEN;
  // Must be set before the pictures are looked up, since GetLetterSprite puts it into their names.
  // typeCursiveLetter has to be right by then too.
  patternType = typeCursiveLetter == CURSIVE_LETTER::UPPER ? "upper" : "lower";
  // Looked up as the scene is built, so that its first frame has them.
  if (AppModes::IsNormalMode()) lettersImgs = GetImageLetters(letters);
}

void Self::MakeReady() {
  // The surface is made ready at the size that the first letter traces at.
  ChangeSizeByLetter("a");
  if (!AppModes::IsNormalMode()) return;
  kit::HoldPictures(*object, lettersImgs);
  // Keyed by the letter as it is dealt, in small form, which is how HandleActionStandard looks it
  // up.
  for (const std::string& letter : letters)
    letterNames[letter] = Clips::GetAudioClipTeacherLetter(letter);
}

void Self::PrepareInstructions() {
  const bool model = !AppModes::IsNormalMode() && AppModes::IsMXTQ() && Language::Is(LANGUAGE::ES);
  // The position matters: Start and PlaySelectCursiveLetter play entry 0 as the prompt to choose,
  // so this must run before either of them needs it.
  instructionsCompanion = {
      soundsVfs.Require<AudioClip>("choose_cursive_letter_to_draw"),
      soundsVfs.Require<AudioClip>("draw_the_letter"),
      soundsVfs.Require<AudioClip>(model ? "you_must_follow_the_model_letter"
                                         : "you_must_follow_the_pattern_letter")};
}

void Self::ChangeSizeByLetter(std::string_view option) {
  const std::string lower = Lower(option);
  // A tablet uses 0.75 for every letter. Elsewhere "m" and "u" shrink to 0.8, and as the option is
  // lowered first, "M" does too.
  const float factor = BrinkoInfo::IsTablet() ? 0.75f : (lower == "m" || lower == "u") ? 0.8f : 1;
  SetTracingSide(factor);
}

Asset<Sprite> Self::GetLetterSprite(std::string_view letter) const {
  // A small "a" gives "activity_trace_letter_cursive_fill_lowercase_a"; the word "case" is added
  // here to the "lower" or "upper" of patternType.
  return WordAssets::GetLetterImageVariantSprite("activity_trace_letter_cursive_fill_" +
                                                 patternType + "case_" + Lower(letter));
}

// Keeps the order of the list, since the options and their pictures are dealt side by side.
std::vector<Asset<Sprite>> Self::GetImageLetters(const std::vector<std::string>& list) const {
  std::vector<Asset<Sprite>> pictures;
  for (const std::string& letter : list)
    pictures.push_back(GetLetterSprite(letter));
  return pictures;
}

// Deals what optionsGrid holds, so the caller must fill that first.
void Self::SetInfoGrid(TYPE_GRID typeGrid) {
  gridGeneric->letterColor = kWhite;
  gridGeneric->typeGrid = typeGrid;
  gridGeneric->DealPicks(
      {.options = optionsGrid, .pictures = GetImageLetters(optionsGrid), .cardPrefix = cardAC},
      [this](const std::string& option) { HandleActionTQ(option); });
}

void Self::Start() {
  StartPlay();
  const bool upper = typeCursiveLetter == CURSIVE_LETTER::UPPER;
  // Set before either grid is dealt, because both pass it on as the card prefix.
  cardAC = upper ? "UAC_RLCU" : "UAC_RLCL";
  PrepareInstructions();
  ChangeSizeByLetter("a");
  ShowButtonAndCheckmark(false);

  cubeMode = AppModes::IsNormalMode();
  if (cubeMode) {
    uIGridCursivesLetters->DealPicks(
        {.options = letters, .pictures = lettersImgs, .cardPrefix = cardAC},
        [this](const std::string& option) { HandleActionStandard(option); });
    uIGridCursivesLetters->ShowPicks(true);
    PlaySelectCursiveLetter();
    return;
  }
  uIGridCursivesLetters->ShowPicks(false);
  gridGeneric->ShowPicks(true);
  gridGeneric->PlayInstruction(instructionsCompanion[0]);
  const std::string& page = BrinkoDataTrackable::Instance().trackableFound;
  const std::string& played = Controller().challengePlayed;
  // Left empty when neither the page nor the name of the activity played tells the case, which is
  // different from knowing that it is the small letters.
  std::optional<bool> upperPage;
  if (page == kUpperPage || played.find("Upper") != std::string::npos) {
    upperPage = true;
  } else if (page == kLowerPage || played.find("Lower") != std::string::npos) {
    upperPage = false;
  }
  // A page of the other case deals no letters here. An unknown case goes on, and WorkbookLetters
  // then gets false and returns the vowels.
  if (upperPage && *upperPage != upper) return;
  optionsGrid = WorkbookLetters(upperPage.has_value());
  SetInfoGrid(upper ? TYPE_GRID::TracingCursiveUp : TYPE_GRID::TracingCursiveLow);
}

void Self::PlaySelectCursiveLetter() {
  // Start and TouchNextOption both call this, but the message comes only the first time.
  if (firstTimeInstruction) return;
  firstTimeInstruction = true;
  Banner().ShowMessageWithAudio(Texts::GetTextActivities("choose_cursive_letter_to_draw"),
                                instructionsCompanion[0], true);
}

void Self::HandleActionStandard(const std::string& option) {
  // The current letter is kept as a capital, while the grid and letterNames go on using the option
  // as it was dealt.
  currentLetter = Upper(option);
  const auto held = letterNames.find(option);
  // A name that MakeReady did not load is fetched now, so the pick has its sound either way.
  Picked(*uIGridCursivesLetters, option,
         held != letterNames.end() ? held->second : Clips::GetAudioClipTeacherLetter(option));
}

std::string Self::LetterToTrace() const {
  // In workbook mode the letter is the grid's first option, and at() throws if there is none.
  return cubeMode ? currentLetter : gridGeneric->options.at(0);
}

void Self::SetLetter(const std::string& letter) {
  Play();
  dots->Clear();
  const Text shown = ShownLetter(letter);
  // Both fields get the same text, raised to capitals only in the capitals' activity.
  letterWord = currentConcept =
      typeCursiveLetter == CURSIVE_LETTER::UPPER ? shown.ToUpper().Utf8() : shown.Utf8();
  letterUpper = Upper(letter);
  currentLetter = letter;
  uIGridCursivesLetters->Show(false);
  // The pattern's path keeps the letter as it was passed, so "A" in the capitals' activity ends in
  // "A_upper_cursive", while the sprite's name lowers it.
  StartTracing(PatternFolder() + letter + "_" + patternType + "_cursive", GetLetterSprite(letter));
  const Text lower = Text(currentLetter).ToLower();
  // Normal mode says the teacher's name of the letter, and so do vowels in a workbook. A workbook
  // consonant such as "M" gets its phonetic sound instead.
  const Asset<AudioClip> clip =
      cubeMode || !Clips::IsAConsonant(lower)
          ? Clips::GetAudioClipTeacherLetter(letterUpper)
          : Clips::GetAudioClipAlphabetPhonetic(Clips::ReviewConsonantString(lower));
  letterCR = Run(PlayTraceTheLetter(clip, false));
}

void Self::OnCorrect() {
  const std::string question = Upper(currentLetter);
  // The prefix and the capital letter make the card's id, so "a" in the small letters' activity
  // counts for "UAC_RLCLA".
  kit::Record(question, true, kit::CardNamed(cardAC + question));
  dots->Keep();
  LevelBar().IncreaseLevelBar();
  // The level is tested before numLv moves on. RunCompleted reads numLv after its pause, so the
  // animation gets the number already raised.
  if (levels[numLv].CheckIfWin()) {
    Controller().finishChallenge = true;
    ++numLv;
    following = Run(RunCompleted());
    return;
  }
  following = Run(RunNext());
}

Task Self::RunCompleted() {
  co_await Seconds(1.5f);
  ChallengeSession::HideUICanvas();
  co_await LevelCompletedAnimation(object->Get<Canvas>(), numLv);
}

// Only the hint and the record follow a mistake; the level bar keeps what was gained.
void Self::OnError() {
  HintAfterWrongStroke();
  const std::string question = Upper(currentLetter);
  kit::Record(question, false, kit::CardNamed(cardAC + question));
}

void Self::BackToPick() {
  StopTracing();
  // Normal mode keeps its level bar between letters; a workbook starts it again from the beginning
  // and hides it.
  if (cubeMode) return;
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
}

void Self::TouchNextOption() {
  ShowButtonAndCheckmark(false);
  Pick();
  uIGridCursivesLetters->Show(true);
  PlaySelectCursiveLetter();
}

void BuildCursiveLettersScene(Scene& scene, CURSIVE_LETTER type) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Self& game = board.Add<Self>();
  // The case is set right after the game is added, before the view is built, because names and
  // cards depend on it.
  game.typeCursiveLetter = type;
  BuildTracingView(game, board);
  game.uIGridCursivesLetters = AddGridCursivesLetters(*board.canvas.object);
  game.uIGridCursivesLetters->voice = game.audioSource;
  // The button is reached through canvasGroupButtonNext, which must be set by now, so this stays
  // after BuildTracingView.
  game.canvasGroupButtonNext->object->Get<Button>()->onClick.Bind(game, &Self::TouchNextOption);
}

namespace {

/// The capitals' activity and the small letters'.
struct Case {
  const char* slug;
  const char* scene;
  CURSIVE_LETTER type;
  std::vector<PathPlace> paths;
};

void Register() {
  const Case cases[] = {
      {"KIN_LIN_Cursive_Letters_Uppercase",
       "Challenge_KIN_LIN_Cursive_Letters_Upper",
       CURSIVE_LETTER::UPPER,
       {{TQMODE::DXQ1, 3}, {TQMODE::DXQ2, 4}}},
      {"KIN_LIN_Cursive_Letters_Lowercase",
       "Challenge_KIN_LIN_Cursive_Letters_Lower",
       CURSIVE_LETTER::LOWER,
       {{TQMODE::DXQ1, 4}, {TQMODE::DXQ2, 5}}},
  };
  kit::RegisterVariants(
      cases, &Case::slug, {.exitFinishes = true, .haveTutorial = true},
      [](const Case& row, Activity& entry) {
        // The builder keeps its own copy of the type, since the rows live in a local array that is
        // gone once Register returns.
        const CURSIVE_LETTER type = row.type;
        const bool upper = type == CURSIVE_LETTER::UPPER;
        entry.scene = row.scene;
        entry.build = [type](Scene& s) { BuildCursiveLettersScene(s, type); };
        // The slug is copied into the lambda, so the names can still be made when the activity is
        // opened later.
        entry.prepare = [slug = entry.slug] {
          ChallengeSession::SetNameFiles("SE_" + slug + "_Step", "CE_KIN_LIN_Cursive_Letters");
        };
        entry.cards = {.general = upper ? "CAC_RLCU" : "CAC_RLCL",
                       .unique = LetterCards(upper ? "UAC_RLCU" : "UAC_RLCL", Self::lettersES, 1)};
        entry.preschoolPaths = row.paths;
        entry.hubs = {{CatalogueList::hubsTQ, upper ? "CursiveUp" : "CursiveLow"}};
        entry.category = upper ? CATEGORY_ACTIVITY::UPPER : CATEGORY_ACTIVITY::LOWER;
      });
}

}  // namespace

// lettersES is an inline static defined in the header above, so it is initialised before this
// object and can be used by Register.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::cursive
