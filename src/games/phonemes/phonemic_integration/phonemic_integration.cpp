/*
 * Runs two variants of a game in which a word is sounded out letter by letter and the child picks
 * its picture from two cards. The slug chooses the variant and its word table; Prepare loads the
 * words, Deal draws one with a random rival, and Ask gives the instruction and then starts the
 * sounding. The cards open when that ends, and touching the companion plays it again. Two gates
 * work together: the base game's lock covers the whole turn, while cardsOpen covers the stretches
 * when letters are sounding.
 */
#include "games/phonemes/phonemic_integration/phonemic_integration.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::phonemic_integration {
namespace {

using Game = Challenge_LIN_VIS_Phonemic_Integration_1;

constexpr std::string_view kInstruction = "companion_select_sound_compounded_by_sounds";
constexpr float kPauseAfterSound = 0.5f;
// The letter box keeps this pace by itself and does not follow the length of the sounds.
constexpr float kSecondsPerLetter = 1;
constexpr Color kHighlight = theme::kRed;

// Holds a vector, so the rows cannot be constexpr tables; RowsOf builds them at each call. The
// views point to string literals, which last as long as the program.
struct Row {
  int level;
  std::string_view id;
  std::vector<std::string_view> simils;
};

// What differs between the two activities. `levels` must match the highest level in the rows that
// RowsOf gives for the slug.
struct Variant {
  std::string_view slug;
  CardCode card;
  int levels;
  std::string_view hub;
  TQMODE book;
};

// The order counts: RowsOf, RoundsOf1 and RoundsOf2 pick their variant by its index here.
constexpr Variant kVariants[] = {
    {"LIN_VIS_Phonemic_Integration_1", CardCode{"IFSC1"}, 2, "ZUQ2_PHS1", TQMODE::ZUQ2},
    {"LIN_VIS_Phonemic_Integration_2", CardCode{"IFSC2"}, 3, "ZUQ3_PHI2", TQMODE::ZUQ3},
};
// Holds for all levels of both variants. The tables have at least four words per level, and this
// must not exceed the smallest such count.
constexpr int kWinsPerLevel = 3;

// A slug other than the first variant's gets the second table. The country changes single entries
// but not the number of words in a level. In the first table "motorcycle" is a rival of "car" in
// Chile and a word of its own elsewhere, where it is left out of its own rivals.
std::vector<Row> RowsOf(std::string_view slug, bool chile) {
  if (slug == kVariants[0].slug) {
    return {
        {1, "sun", {"soldier", "wave", "venus"}},
        {1, "nest", {"bird", chile ? "bus_cl" : "plate", "ring"}},
        {1, "bear", {"eye", "bull", "coconut", "soup"}},
        {1, "grape", {"cow", "wing", "candle"}},
        {2, "cat", {"duck", "shoe", "wood_stick"}},
        {2, "sheep", {"bee", "ear", "tray"}},
        {2, "island", {"shovel", "candle", "cloth"}},
        chile ? Row{2, "car", {"flute", "motorcycle", "lizard"}}
              : Row{2, "motorcycle", {"flute", "lizard"}},
    };
  }
  return {
      {1, "bread", {"avocado", "duck"}},
      {1, "flan", {"flute", "wool"}},
      {1, "two", {"dices", "fork", "bear"}},
      {1, "garlic", {"rabbit", "eye", "crab"}},
      {2, "battery", {"smoking_pipe", "pineapple", "piranha"}},
      {2, "chair", {"keychain", "key", "star"}},
      {2, "book", {"lemon", "dragonfly"}},
      {2, "coffee", {"house", "chain"}},
      {2, chile ? "wool" : "can", {"bed", "frog", "iguana"}},
      {3, "bag", {"cookie", "trumpet", "tomato"}},
      {3, "rabbit", {"crab", "heart", "ear"}},
      {3, "gorilla", {"battery", "eagle", "gazelle"}},
      {3, "washer", {"calculator", "lizard"}},
  };
}

const Variant& VariantNamed(std::string_view slug) {
  return kit::VariantOf(kVariants, slug, &Variant::slug);
}

// Puts the companion, the balloon with the written word and the letter box above the two answer
// cards. The balloon gets a CanvasGroup so that the word can be present but unseen until the child
// has answered.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.syllables = game.object->Add<SyllableController>();

  Object& tovi = theme::AddBox(board.area, "Tovi", {.x = 0.25f, .y = 0.83f, .w = 72, .h = 96});
  tovi.Add<Image>().color = kClear;
  tovi.Add<Button>().onClick.Bind(game, &Game::OnTouchTovi);
  game.companion = Companion_Tovi::AddView(tovi, {});

  Object& balloon =
      *theme::AddPanel(board.area, "Balloon", {.x = 0.7f, .y = 0.9f, .w = 104, .h = 38},
                       {.color = kWhite, .radius = 18})
           .object;
  game.balloonGroup = balloon.Add<CanvasGroup>();
  game.uiTextWord = theme::AddLabel(balloon, "Word", {}, {.w = -10, .h = -6},
                                    {.size = 18, .font = Typeface::PrintBold});
  game.balloon = balloon;

  Object& box = *theme::AddPanel(board.area, "LetterBox", {.x = 0.7f, .y = 0.72f, .w = 52, .h = 52},
                                 {.color = theme::kYellow, .radius = 12})
                     .object;
  game.uiTextLetter = theme::AddLabel(box, "Letter", {}, {.w = -6, .h = -6},
                                      {.size = 30, .font = Typeface::PrintBold});
  game.letterBox = box;

  game.cards =
      kit::AddAnswerCards(board.area, {.y = 0.35f, .w = -12, .spanY = 0.52f}, *game.object);
}

}  // namespace

VFS LetterSounds() {
  // From the activity's bundle, whose lines are made as it opens, or else built in.
  return VFS::InBundles({fmt::format("/{}", kit::WordTable::kTeacherLetterSounds),
                         fmt::format("AssetBundle/{}", kit::WordTable::kTeacherLetterSounds)});
}

// Draws anew at each call, so Deal calls it once and keeps to the result. The list must not be
// empty; the tables give each word at least two.
const std::string& WordSimil::GetRandomSimil() const {
  return Random::Pick(simils);
}

std::vector<WordSimil> WordsOf(std::string_view slug, bool chile) {
  std::vector<WordSimil> words;
  for (const Row& row : RowsOf(slug, chile)) {
    WordSimil& word = words.emplace_back(WordSimil{.id = std::string(row.id), .level = row.level});
    for (const std::string_view simil : row.simils)
      word.simils.emplace_back(simil);
  }
  return words;
}

// Cards are dealt and compared by this id, so the right word and its rivals must both pass through
// here. A wave has no card id of its own: it goes by "beach".
std::string PictureIdOf(std::string_view id) {
  const std::string normalized = WordObjects::NormalizeId(id);
  return normalized == "wave" ? "beach" : normalized;
}

// Splits a word into the units shown in the letter box, keeping ll, rr and ch whole: "perro" gives
// p, e, rr, o. The test ignores case but the units keep theirs. At the last letter the pair is cut
// to one, so nothing is read past the end, and an empty word gives no units.
std::vector<Text> SoundUnits(const Text& word) {
  std::vector<Text> units;
  for (int i = 0; i < word.Length();) {
    const Text pair = word.Substring(i, std::min(2, word.Length() - i)).ToLower();
    const bool joined = pair == Text("ll") || pair == Text("rr") || pair == Text("ch");
    units.push_back(word.Substring(i, joined ? 2 : 1));
    i += joined ? 2 : 1;
  }
  return units;
}

// Makes a round for each pairing of a word with one of its rivals, for both countries. The first
// variant has 25 pairings in Chile and 24 elsewhere, 49 in all.
std::vector<kit::WordRound> Rounds(std::string_view slug) {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (const WordSimil& word : WordsOf(slug, chile)) {
      for (const std::string& simil : word.simils) {
        kit::WordRound& round = rounds.emplace_back(
            kit::WordRound{.label = fmt::format("{} level {} {} {}", chile ? "CL" : "latam",
                                                word.level, word.id, simil)});
        round.options = {PictureIdOf(word.id), PictureIdOf(simil)};
        round.right = {PictureIdOf(word.id)};
        for (const std::string& option : round.options)
          round.pictures.push_back(option + "_1");
        round.clips = {word.id, PictureIdOf(simil), std::string(kInstruction)};
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  const Variant& variant = VariantNamed(Slug());
  card = variant.card.Unique();
  // The round brackets matter: two levels give {3, 3}, one entry per level, where braces would
  // make the list {2, 3}.
  levels = brinko::Levels(std::vector<int>(variant.levels, kWinsPerLevel));
  words = WordsOf(variant.slug, Country::FromChile());
}

// Draws at random among the level's words not yet picked. The candidates and currentWord point
// into `words`, which must not be resized or replaced while they are in use.
void Game::Deal() {
  std::vector<WordSimil*> candidates;
  for (WordSimil& word : words) {
    if (word.level == LevelNumber() && !word.picked) candidates.push_back(&word);
  }
  // Each level has more words than the turns it takes.
  if (candidates.empty()) throw std::logic_error("no word left for the level");
  WordSimil& word = *Random::Pick(candidates);
  word.picked = true;
  currentWord = &word;

  uiTextWord->text = Name(word.id).ToLower();
  // The word is written already, because the letter animation works on this label, but it stays
  // invisible until a card is touched.
  balloonGroup->alpha = 0;
  letterBox->SetActive(false);
  const std::string right = PictureIdOf(word.id);
  // The check holds its own copy of the id, so it does not depend on this local once Deal has
  // returned.
  cards->Deal({right, PictureIdOf(word.GetRandomSimil())}, vfs,
              [right](const std::string& id) { return id == right; });
  // Comes after the deal so that it reaches the new cards; they stay closed until the letters have
  // sounded.
  OpenCards(false);
}

// Unlocking this early lets nothing through yet, as cardsOpen is still false. Without an
// instruction clip the wait is one second.
Task Game::Ask() {
  ShowBoard(0.5f);
  Banner().SetLinesByLeght(fmt::format("{}...", Texts::GetTextActivities(kInstruction)));
  Banner().ShowMessage(0);
  Unlock();
  const kit::Clip instruction = Sound(kInstruction);
  companion->AnimateTalk(instruction);
  co_await Seconds(instruction ? instruction->Length() : 1);
  AnimatePhoneticWord();
}

// Both animations are stopped before the base class clears the turn, as they write to its labels.
// The flag is set last, so it ends false whatever the calls before it did.
void Game::ClearGame() {
  letterTask.Stop();
  syllables->StopReveal();
  WordGame::ClearGame();
  cardsOpen = false;
}

// Keeps the flag and the cards' own switches in step; the flag is what OnTouchTovi reads.
void Game::OpenCards(bool open) {
  cardsOpen = open;
  for (const Ref<ChallengeCard>& each : cards->Cards())
    each->interaction = open;
}

// A call during a running reveal is ignored, so two never overlap. The cards close first and are
// opened again by the callback at the end of the reveal.
void Game::AnimatePhoneticWord() {
  if (syllables->animationInProgress) return;
  OpenCards(false);
  const VFS letters = LetterSounds();
  const Text word = Name(currentWord->id).ToLower();
  syllables->AnimateTextLetters(
      word, *uiTextWord, kPauseAfterSound, kHighlight, &letters, [this] { OpenCards(true); },
      currentWord->id == "washer" ? "_3" : "");
  // The letter box has its own clock and may still be running when the reveal is over; two tasks
  // would write to the same label in turn.
  letterTask.Stop();
  letterTask = Run(AnimateLetter(SoundUnits(word)));
}

// The list is taken by value because a coroutine keeps its own copy across the waits, whereas a
// reference to the caller's temporary would be dead after the first. Four units keep the box up
// for four seconds. A stopped run does not reach the last line, so the box is hidden by Deal or by
// the next full run.
Task Game::AnimateLetter(std::vector<Text> units) {
  letterBox->SetActive(true);
  for (const Text& unit : units) {
    uiTextLetter->text = unit.ToUpper();
    co_await Seconds(kSecondsPerLetter);
  }
  letterBox->SetActive(false);
}

// Replays the sounding, which closes the cards again; further touches do nothing until it ends.
void Game::OnTouchTovi() {
  if (!IsAsking() || !cardsOpen) return;
  companion->AnimateShowObject({}, false);
  AnimatePhoneticWord();
}

// Locks and closes the cards first, so a second touch cannot answer again. Win is given the length
// of the spoken lines plus a second: 4 seconds of speech make 5.
void Game::OnTouchCorrectCard(ChallengeCard&) {
  Lock();
  OpenCards(false);
  Ui::FadeGroup(balloonGroup, 1, 1);
  Record(WordObjects::NormalizeId(currentWord->id), true, card);
  Banner().HideMessageNow();
  companion->AnimateCongratsRandom();
  Win(Say({kit::Effect("Touch/card_success"), Sound(currentWord->id),
           Congratulations::GetAudioClipRandomCongratulation()},
          0) +
      1);
}

// The turn goes on with the cards still open, but from here the written word is visible as a help.
void Game::OnTouchIncorrectCard(ChallengeCard& touched) {
  Ui::FadeGroup(balloonGroup, 1, 1);
  Record(WordObjects::NormalizeId(currentWord->id), false, card);
  companion->AnimateIncorrectOption();
  // Prefers the clip with the "_cl" ending: for "duck" it looks for "duck_cl" and falls back on
  // "duck".
  kit::Clip name = soundsVfs.Get<AudioClip>(touched.i18id + "_cl");
  if (!name) name = Sound(touched.i18id);
  Say({kit::Effect("Touch/card_wrong"), name}, 0);
}

// WordRounds takes a function without arguments, so each slug has a small one that binds it.
std::vector<kit::WordRound> RoundsOf1() {
  return Rounds(kVariants[0].slug);
}

std::vector<kit::WordRound> RoundsOf2() {
  return Rounds(kVariants[1].slug);
}

void Register() {
  kit::RegisterVariants(kVariants, &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // Turns in a full game: 2 * 3 = 6 for the first variant and 3 * 3 = 9
                          // for the second.
                          entry.cards = OneCard(variant.card, variant.levels * kWinsPerLevel);
                          entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)}};
                          entry.books = {variant.book};
                        });
  kit::WordRounds::Register(std::string(kVariants[0].slug), RoundsOf1);
  kit::WordRounds::Register(std::string(kVariants[1].slug), RoundsOf2);
}

// Constructed with the program's static objects, which is how Register gets handed over without a
// call from elsewhere in this code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::phonemic_integration
