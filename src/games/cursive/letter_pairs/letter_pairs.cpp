/*
 * Offers each letter of a set in both cases, lets the child trace the one picked, and records
 * every result on that letter's card. Register describes the activities, and preparing one stores
 * its slug, from which Wake and MakeReady derive the writing style, the set and the grid. After a
 * pick, SetLetter starts a trace; OnCorrect either repeats it through RunNext or, once the level
 * is won, shows the next button, which leads to TouchNextOption. The card ids must come out the
 * same in registration, grid and recording, so all three build them from CardPrefix and the
 * capital letter.
 */
#include "games/cursive/letter_pairs/letter_pairs.h"

#include <map>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/texts.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "theme/art.h"

namespace brinko::cursive {
namespace {

using Self = Challenge_KIN_LIN_Cursive_Letters_Pair;

std::string Upper(std::string_view text) {
  return Text(text).ToUpper().Utf8();
}
std::string Lower(std::string_view text) {
  return Text(text).ToLower().Utf8();
}

// The card-id prefixes of one activity, for its capitals and its small letters.
struct Prefixes {
  const char* upper;
  const char* lower;
};

/// The folder and the name of a letter's picture, of the case named "upper" or "lower".
std::pair<std::string, std::string> LetterPicture(bool cursive, std::string_view letter,
                                                  std::string_view patternType) {
  // A cursive "a" of type "lower" gives the folder "AssetBundle/Letters/CursiveTQ/Lowercase/" and
  // the name "activity_trace_letter_cursive_fill_lowercase_a". Any other type leaves the folder
  // empty but still yields a name.
  const std::string folder = patternType == "upper"   ? "Uppercase/"
                             : patternType == "lower" ? "Lowercase/"
                                                      : "";
  return {
      folder.empty()
          ? ""
          : (cursive ? "AssetBundle/Letters/CursiveTQ/" : "AssetBundle/Letters/Script/") + folder,
      std::string(cursive ? "activity_trace_letter_cursive_fill_"
                          : "activity_trace_letter_script_fill_") +
          std::string(patternType) + "case_" + std::string(letter)};
}

bool IsCursive(std::string_view slug) {
  return slug.find("Cursive") != std::string::npos;
}

// The prefixes cannot be worked out from the slugs, so a new activity needs its own row. The
// transparent comparison lets `find` take a string_view without making a string.
const std::map<std::string, Prefixes, std::less<>>& CardPrefixes() {
  static const std::map<std::string, Prefixes, std::less<>> prefixes{
      {"KIN_LIN_Cursive_Letters_Pair_Vocals", {"UAC_RRLVU", "UAC_RRLVL"}},
      {"KIN_LIN_Cursive_Letters_Pair_Consonants", {"UAC_RRLCU", "UAC_RRLCL"}},
      {"KIN_LIN_Cursive_Letters_Pair_Consonants_2", {"UAC_RRLCU2", "UAC_RRLCL2"}},
      {"KIN_LIN_Cursive_Letters_Pair_DXQ3", {"UAC_RSLCU3", "UAC_RSLCL3"}},
      {"KIN_LIN_Script_Letters_Pair_Vocals", {"UAC_RSLVU", "UAC_RSLVL"}},
      {"KIN_LIN_Script_Letters_Pair_Consonants", {"UAC_RSLCU", "UAC_RSLCL"}},
      {"KIN_LIN_Script_Letters_Pair_Consonants_2", {"UAC_RSLCU2", "UAC_RSLCL2"}},
      {"KIN_LIN_Script_Letters_Pair_Consonants_DXQ3", {"UAC_RSLCU3N", "UAC_RSLCL3N"}}};
  return prefixes;
}

}  // namespace

// The endings exclude one another, so the order of the tests does not matter: "..._Consonants_2"
// does not end in "_Consonants", and "..._Consonants_DXQ3" matches only the last. The result
// points to a static set and is null for an unknown slug.
const std::vector<std::string>* Self::SetOf(std::string_view slug) {
  if (slug.ends_with("_Vocals")) return &vocals;
  if (slug.ends_with("_Consonants")) return &consonants;
  if (slug.ends_with("_Consonants_2")) return &consonants_2;
  if (slug.ends_with("_DXQ3")) return &lettersDXQ3;
  return nullptr;
}

std::vector<std::string> Self::GridLetters(std::string_view slug) {
  std::vector<std::string> grid;
  if (const std::vector<std::string>* set = SetOf(slug)) {
    for (const std::string& letter : *set) {
      // The double letters show their first letter as a capital: "Ll", "Ch"; ñ stays "NN".
      grid.push_back(letter == "ll" || letter == "ch" ? Upper(letter.substr(0, 1)) + letter[1]
                                                      : Upper(letter));
    }
  }
  return grid;
}

// {"A", "Ll"} becomes {"A", "a", "LL", "ll"}. GetImageLetters keeps the same order, capital first,
// because pictures and options are matched by position.
std::vector<std::string> Self::Pairs(const std::vector<std::string>& gridLetters) {
  std::vector<std::string> pairs;
  for (const std::string& letter : gridLetters) {
    pairs.push_back(Upper(letter));
    pairs.push_back(Lower(letter));
  }
  return pairs;
}

// The first character alone picks the case, so "Ll" counts as a capital. An unknown slug or an
// empty letter gives an empty prefix.
std::string Self::CardPrefix(std::string_view slug, std::string_view letter) {
  const auto found = CardPrefixes().find(slug);
  if (found == CardPrefixes().end() || letter.empty()) return "";
  return GetTypeUpperLower(letter) == "upper" ? found->second.upper : found->second.lower;
}

std::string Self::GetTypeCardAC(std::string_view letter) const {
  const std::string prefix = CardPrefix(activitySlug, letter);
  LogInfo("<ac><challenge> - finalCard {} {}", prefix, letter.substr(0, 1));
  return prefix;
}

// Needs activitySlug to be set already. The letters kept here supply the grid's pictures, while
// its options come from GridLetters; both start from the same set, which keeps them in step.
void Self::Wake() {
  isCursive = IsCursive(activitySlug);
  if (const std::vector<std::string>* set = SetOf(activitySlug)) letters = *set;
}

Asset<Sprite> Self::GetLetterSprite(std::string_view letter, std::string_view patternType) const {
  const auto [folder, name] = LetterPicture(isCursive, letter, patternType);
  return WordAssets::GetLetterImageVariantSprite(name, folder);
}

std::vector<Asset<Sprite>> Self::GetImageLetters(const std::vector<std::string>& list) const {
  std::vector<Asset<Sprite>> pictures;
  for (const std::string& letter : list) {
    pictures.push_back(GetLetterSprite(letter, "upper"));
    pictures.push_back(GetLetterSprite(letter, "lower"));
  }
  return pictures;
}

// Run after the grid is dealt, since it reads the id on each card, and again on each return to the
// grid, when new traces may have changed the rates. No card is left with a padlock.
void Self::RefreshStarsAndLocks() {
  lockEverythingAfter = false;
  for (const Ref<UIGridGenericCard>& card : gridGeneric->templates) {
    card->SetStars(kit::CardPercentage(card->idAC));
  }
  for (const Ref<UIGridGenericCard>& card : gridGeneric->templates)
    card->DisablePadlock();
}

void Self::SetInfoGrid(TYPE_GRID typeGrid) {
  // Replaces the list with its pairs, so it must hold unpaired letters on entry. A second call
  // without refilling it would turn "A", "a" into "A", "a", "A", "a".
  optionsGrid = Pairs(optionsGrid);
  kit::Picks picks{.options = optionsGrid, .pictures = GetImageLetters(letters)};
  // The prefix carries the case and the letter is always a capital: in the cursive vowels "A" gets
  // "UAC_RRLVUA" and "a" gets "UAC_RRLVLA".
  for (const std::string& entry : optionsGrid)
    picks.cards.push_back(GetTypeCardAC(entry) + Upper(entry));
  gridGeneric->letterColor = kWhite;
  gridGeneric->optionsInPairs = true;
  gridGeneric->typeGrid = typeGrid;
  gridGeneric->DealPicks(picks, [this](const std::string& option) { HandleActionTQ(option); });
  HoldLetterVoices(optionsGrid);
  RefreshStarsAndLocks();
}

// Relies on Wake for the writing style and the letters, and refills optionsGrid before SetInfoGrid
// pairs it.
void Self::MakeReady() {
  optionsGrid = GridLetters(activitySlug);
  SetInfoGrid(isCursive ? TYPE_GRID::TracingCursiveUpLow : TYPE_GRID::TracingScriptUpLow);
}

void Self::Start() {
  // Comes first because it sets soundsVfs, from which the clips below are loaded.
  StartPlay();
  // The order is fixed, as the clips are used by index: 0 for choosing, 1 in PlayTraceTheLetter
  // and 2 in HintAfterWrongStroke.
  instructionsCompanion = {soundsVfs.Require<AudioClip>("choose_cursive_letter_to_draw"),
                           soundsVfs.Require<AudioClip>("draw_the_letter"),
                           soundsVfs.Require<AudioClip>("you_must_follow_the_pattern_letter")};
  ShowButtonAndCheckmark(false);

  gridGeneric->SetRandomColorBackground();
  gridGeneric->ShowPicks(true);
  gridGeneric->PlayInstruction(instructionsCompanion[0]);
}

// The tablet test comes first, so there every letter gets 0.75 of the width. Elsewhere "Ch" gets
// 0.71, "M" gets 0.8 and "a" the full width.
void Self::ChangeSizeByLetter(std::string_view option) {
  const std::string lower = Lower(option);
  float factor = 1;
  if (BrinkoInfo::IsTablet()) {
    factor = 0.75f;
  } else if (lower == "ch") {
    factor = 0.71f;
  } else if (lower == "ll" || lower == "k" || lower == "w" || lower == "m" || lower == "u") {
    factor = 0.8f;
  }
  SetTracingSide(factor);
}

// Keeps the option as picked in currentLetter, for card ids and voices, and its display form in
// letterWord. The voice is started even if StartTracing finds nothing to draw.
void Self::SetLetter(const std::string& letter) {
  Play();
  dots->Clear();
  letterWord = ShownLetter(letter).Utf8();
  currentLetter = letter;
  // Stays empty for cursive writing when neither mode is on. A script "A" leads to
  // "Challenges/Patterns/Letters/Letters Script/A_upper_script".
  std::string folder;
  if (!isCursive) {
    folder = "Challenges/Patterns/Letters/Letters Script/";
  } else if (AppModes::InStandardARMode()) {
    folder = "Challenges/Patterns/Letters/Letters Cursive/";
  } else if (AppModes::IsTqMode()) {
    folder = "Challenges/Patterns/Letters/Letters Cursive TQ/";
  }
  currentPatternType = GetTypeUpperLower(letter);
  StartTracing(folder + letter + "_" + currentPatternType + (isCursive ? "_cursive" : "_script"),
               GetLetterSprite(letter, currentPatternType));
  // Lower case serves the consonant test and the phonetic clip; every other letter is looked up by
  // its capital among the teacher's clips.
  const Text lower = Text(currentLetter).ToLower();
  const Asset<AudioClip> clip =
      Clips::IsAConsonant(lower)
          ? Clips::GetAudioClipAlphabetPhonetic(Clips::ReviewConsonantString(lower))
          : Clips::GetAudioClipTeacherLetter(Upper(currentLetter));
  letterCR = Run(PlayTraceTheLetter(clip, true));
}

void Self::OnCorrect() {
  cardAC = GetTypeCardAC(currentLetter);
  const std::string question = Upper(currentLetter);
  kit::Record(question, true, kit::CardNamed(cardAC + question));
  dots->Keep();
  LevelBar().IncreaseLevelBar();
  // A won level returns before RunNext, so the letter does not come back by itself and the child
  // goes on with the next button.
  if (levels[0].CheckIfWin()) {
    Controller().finishChallenge = true;
    ++numLv;
    checkmark = Run(DisplayButtonAndCheckmark(true));
    LevelBar().HideLevelBar();
    return;
  }
  following = Run(RunNext());
}

// Called for each wrong stroke, so a single trace can record several wrong answers on the card.
void Self::OnError() {
  HintAfterWrongStroke();
  cardAC = GetTypeCardAC(currentLetter);
  const std::string question = Upper(currentLetter);
  kit::Record(question, false, kit::CardNamed(cardAC + question));
}

// Start plays the same line through the grid without setting this flag. The line is therefore
// heard once more on the first return by the next button, and not on later ones.
void Self::PlaySelectCursiveLetter() {
  if (firstTimeInstruction) return;
  firstTimeInstruction = true;
  const Asset<AudioClip>& clip = instructionsCompanion[0];
  audioSource->clip = clip;
  audioSource->Play();
  // A name of fewer than three characters, or one with "z_" anywhere in it, is spoken without a
  // banner.
  if (clip && clip->Name().size() > 2 && clip->Name().find("z_") == std::string::npos) {
    Banner().SetLinesByLeght(Texts::GetTextActivities(clip->Name()));
    Banner().ShowMessage(clip->Length() + 1);
  }
}

void Self::TouchNextOption() {
  ShowButtonAndCheckmark(false);
  Pick();
  LevelBar().HideLevelBar();
  LevelBar().ResetLevelBarAll();
  gridGeneric->SetRandomColorBackground();
  gridGeneric->ShowGrid(true);
  RefreshStarsAndLocks();
  PlaySelectCursiveLetter();
}

void Self::BackToPick() {
  // Ends the voice, the trace and any waiting repeat first, so that none of them acts on the level
  // bar once it is reset.
  StopTracing();
  RefreshStarsAndLocks();
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
}

void BuildLetterPairsScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Self& game = board.Add<Self>();
  BuildTracingView(game, board);
  // Must follow BuildTracingView, which creates the button and the group it is reached through.
  game.canvasGroupButtonNext->object->Get<Button>()->onClick.Bind(game, &Self::TouchNextOption);
}

namespace {

struct PairActivity {
  const char* slug;
  const char* general;
  /// The consonants' sets hold the Spanish alphabet's own letters (ñ, ll, ch), said by their
  /// Spanish sounds; the vowels and the workbook's four letters are every language's.
  bool spanishLetters = false;
};

// Each slug needs an ending that SetOf knows, because Register dereferences its result, and a row
// in CardPrefixes, without which its card ids would have no prefix.
constexpr PairActivity kPairs[] = {
    {"KIN_LIN_Cursive_Letters_Pair_Vocals", "CAC_RRLV"},
    {"KIN_LIN_Script_Letters_Pair_Vocals", "CAC_RSLV"},
    {"KIN_LIN_Cursive_Letters_Pair_Consonants", "CAC_RRLC", true},
    {"KIN_LIN_Script_Letters_Pair_Consonants", "CAC_RSLC", true},
    {"KIN_LIN_Cursive_Letters_Pair_Consonants_2", "CAC_RRLC2", true},
    {"KIN_LIN_Script_Letters_Pair_Consonants_2", "CAC_RSLC2", true},
    {"KIN_LIN_Cursive_Letters_Pair_DXQ3", "CAC_RLSPCU3"},
    {"KIN_LIN_Script_Letters_Pair_Consonants_DXQ3", "CAC_RSLC3N"},
};

void Register() {
  const auto each = [](const PairActivity& pair, Activity& entry) {
    const std::string slug = pair.slug;
    const std::vector<std::string>& set = *Challenge_KIN_LIN_Cursive_Letters_Pair::SetOf(slug);
    // The workbook's own games keep no counts, and so take each card's last rate.
    const int questions = slug.ends_with("_DXQ3") ? 0 : 1;
    std::vector<UniqueCardRow> cards;
    // "A" and "a" only stand for the two cases and select the prefixes. The five vowels thus give
    // ten cards, the capitals first.
    for (const char* form : {"A", "a"}) {
      std::vector<UniqueCardRow> more = LetterCards(
          Challenge_KIN_LIN_Cursive_Letters_Pair::CardPrefix(slug, form), set, questions);
      cards.insert(cards.end(), more.begin(), more.end());
    }
    if (pair.spanishLetters) entry.languages = {LANGUAGE::ES};
    // Captures the slug by value, since the function runs after this call has ended.
    entry.prepare = [slug] { Challenge_KIN_LIN_Cursive_Letters_Pair::activitySlug = slug; };
    entry.cards = {.general = pair.general, .unique = std::move(cards)};
  };
  kit::RegisterVariants(kPairs, &PairActivity::slug,
                        {.scene = "Challenge_KIN_LIN_Cursive_Letters_Pair",
                         .build = BuildLetterPairsScene,
                         .exitFinishes = true},
                        each);
}

}  // namespace

// Its constructor takes Register when the program's static objects are set up, so no other code
// has to name these activities.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::cursive
