/*
 * Builds a listening and reading game in which a named thing is shown and one of two picture cards
 * must be picked because its name has the same vowels in the same order. The word tables feed both
 * Pairs(), from which the game deals, and Rounds(), which lists the same material as plain data. A
 * turn runs from Deal(), which fills the board and hides the second word, through Ask(), which
 * speaks and then unlocks, to a touch on a card. The right card locks the game and starts
 * CompletedAnimation(), which uncovers the second word and wins. currentPair carries the turn's
 * two words between these steps.
 */
#include "games/phonemes/same_vowels/same_vowels.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/letter_plate.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::same_vowels {
namespace {

using Game = Challenge_LIN_VIS_Vowel_Sequence_1;

constexpr CardCode kCard{"RSVSV1"};
// One id serves twice: as the key of the banner's text and as the name of the spoken clip.
constexpr std::string_view kInstruction = "companion_same_vowel_sequence";
constexpr float kSlideSeconds = 1;
// Added to the length of the second word's clip when the turn is won, so the uncovered answer
// stays on view after it is spoken.
constexpr float kNextTurnSeconds = 3;

/// The first words of each level, which share their vowels in order: a then o, and e then a.
constexpr std::string_view kFirstWords[][4] = {{"cat", "wood_stick", "dice", "frog_cl"},
                                               {"zebra", "candle", "pear", "cloth"}};
// None of these may share its vowel sequence with the first words of its row, or Rounds() would
// list it as right too. Deal() uses up one a turn, so a row needs at least as many words as its
// level has turns: five here for three.
constexpr std::string_view kFillWords[][5] = {
    {"rocket", "flower", "trumpet", "clock", "chocolate"},
    {"camel", "volcano", "planet", "microphone", "calculator"}};
// Indexed from 0 by currentLevel, while Pair::level and the functions that take a level count from
// 1.
constexpr std::string_view kHighlighted[][2] = {{"a", "o"}, {"a", "e"}};
/// The vowels stand out in yellow among white letters on the dark plate.
constexpr Color kHighlight = theme::kYellow;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  // A thing over its name, the first at the top of the board and the second at its foot: the two
  // fit one over the other on the shortest board.
  const auto addWord = [&](std::string name, float y, float dy, bool second) {
    // The panel is both the frame of the thing and the button that says its word. The view is made
    // its child, which is why Deal() and CompletedAnimation() reach the panel through the view's
    // Parent().
    Object& panel =
        *theme::AddPanel(board.area, std::move(name), {.y = y, .w = 116, .h = 72, .dy = dy},
                         {.color = kWhite.WithAlpha(0.85f), .radius = 16})
             .object;
    panel.Add<Button>().onClick.Bind(game, &Game::PlayWordSound, second);
    // The plate keeps its panel's y and takes 62 off its dy, giving -100 for the first word and 24
    // for the second, so a panel and its name move together.
    LetterPlate& plate = AddLetterPlate(board.area, {.y = y, .w = -20, .h = 46, .dy = dy - 62});
    return std::pair<Ref<theme::View3D>, Ref<LetterPlate>>(
        theme::AddView3D(panel, "Object", {.w = -8, .h = -8}), plate);
  };
  std::tie(game.topView, game.word1Plate) = addWord("Word1", 1, -38, false);
  std::tie(game.bottomView, game.word2Plate) = addWord("Word2", 0, 86, true);
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.25f, .w = -12, .spanY = 0.4f}, *game.object);
  // Uses the same y and dy as the second word's panel, so the stars burst where the answer
  // appears.
  game.explosion =
      AddStarBurst(theme::AddBox(board.area, "Joint", {.y = 0, .w = 40, .h = 40, .dy = 86}));
}

}  // namespace

// Order matters within a pair, so cat with dice and dice with cat are both listed. Four words give
// 4 x 3 = 12 pairs a level, 24 in all.
std::vector<Pair> Pairs() {
  std::vector<Pair> pairs;
  for (int level = 1; level <= 2; ++level) {
    for (const std::string_view first : kFirstWords[level - 1]) {
      for (const std::string_view second : kFirstWords[level - 1]) {
        if (second != first) pairs.push_back({level, first, second});
      }
    }
  }
  return pairs;
}

std::vector<std::string_view> FillWordsOf(int level) {
  return {std::begin(kFillWords[level - 1]), std::end(kFillWords[level - 1])};
}

// Works on the Spanish name and not on the id. Accents go before the test, so an accented vowel
// counts as its plain one: "gato" gives "ao", and "ratón" would give the same.
Text VowelsOf(std::string_view id) {
  std::string vowels;
  for (const Text& letter : kit::WordGame::Name(id).ToLower().StripAccents().Characters()) {
    if (Text("aeiou").Contains(letter)) vowels += letter.Utf8();
  }
  return Text(vowels);
}

// Accents are kept here, unlike in VowelsOf(), so an accented vowel stays white on the plate
// though it counts in the sequence.
bool IsHighlighted(const Text& letter, int levelIndex) {
  const Text lower = letter.ToLower();
  return std::ranges::any_of(kHighlighted[levelIndex],
                             [&](std::string_view vowel) { return lower == Text(vowel); });
}

// One round for each pair with each filler of its level: 24 pairs x 5 fillers = 120 rounds.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Pair& pair : Pairs()) {
    for (const std::string_view filler : FillWordsOf(pair.level)) {
      kit::WordRound& round = rounds.emplace_back(kit::WordRound{
          .label = fmt::format("level {} {} {} {}", pair.level, pair.word1, pair.word2, filler)});
      for (const std::string_view id : {pair.word2, filler}) {
        round.options.emplace_back(id);
        // The right answers are worked out from the spelling instead of being taken from the pair,
        // so the list shows what the words in the tables really share.
        if (VowelsOf(id) == VowelsOf(pair.word1)) round.right.emplace_back(id);
        round.pictures.push_back(fmt::format("{}_1", id));
        round.clips.emplace_back(id);
      }
      round.clips.emplace_back(pair.word1);
      round.clips.emplace_back(kInstruction);
    }
  }
  return rounds;
}

void Game::Prepare() {
  // Two levels of three turns each.
  levels = {3, 3};
  pairs = Pairs();
}

// Candidates are pairs, not words: a level opens with 12, and each first word asked removes its
// three, leaving 9 and then 6. Only first words enter the history, so a word that was the answer
// can still be asked about later.
void Game::Deal() {
  std::vector<Pair> candidates;
  for (const Pair& pair : pairs) {
    if (pair.level == LevelNumber() &&
        std::ranges::find(wordsHistory, pair.word1) == wordsHistory.end())
      candidates.push_back(pair);
  }
  // Each first word is asked once: a level has four of them for its three turns.
  currentPair = candidates.empty() ? At(pairs, Random::Range(0, Count(pairs) - 1))
                                   : At(candidates, Random::Range(0, Count(candidates)));
  wordsHistory.emplace_back(currentPair.word1);

  ShowWord(*word1Plate, currentPair.word1);
  ShowWord(*word2Plate, currentPair.word2);
  // ShowWord() turns its plate on, so hiding this one has to come after it.
  word2Plate->object->SetActive(false);
  ShowObject(*topView, currentPair.word1);
  ShowObject(*bottomView, currentPair.word2);
  // Hides the whole panel, button included, since the picture alone would give the answer away.
  bottomView->object->Parent()->SetActive(false);

  std::vector<std::string_view> fillers = FillWordsOf(LevelNumber());
  Random::Shuffle(fillers);
  const auto filler = std::ranges::find_if(fillers, [&](std::string_view id) {
    return std::ranges::find(fillersUsed, id) == fillersUsed.end();
  });
  fillersUsed.emplace_back(*filler);
  // A card shows and says the word itself: "frog" is a frog, and a toad is what has a's and o's.
  const std::string right(currentPair.word2);
  // CompletedAnimation() hid the cards at the end of the turn before.
  cards->object->SetActive(true);
  // The test holds its own copy of the right id, so it does not depend on this function's locals.
  cards->Deal({right, std::string(*filler)}, vfs,
              [right](const std::string& id) { return id == right; });
}

// Letters are added one by one so each has its own colour, and each is passed with the syllable it
// belongs to.
void Game::ShowWord(LetterPlate& plate, std::string_view id) {
  plate.Clear();
  plate.object->SetActive(true);
  for (const Text& syllable : kit::WordTable::SpanishSyllables(id)) {
    for (const Text& letter : syllable.Characters())
      plate.Add(letter, IsHighlighted(letter, currentLevel) ? kHighlight : kWhite, syllable);
  }
}

// The stage is emptied first, so the new thing is the one CompletedAnimation() finds as child 0.
// It is framed only once it has been placed.
void Game::ShowObject(theme::View3D& view, std::string_view id) {
  view.ClearStage();
  WordObjects::CreateExperience(
      id, {.vfs = &vfs,
           .container = view.Stage(),
           .placement = ExperienceDataObj{.scale = Vec3(1), .rotation = {0, 160, 0}}});
  view.FrameThing(0.9f);
}

// Each clip is waited for with 0.2 seconds to spare, so the instruction, the word and the card
// names do not overlap. Unlock() comes last: the question opens when everything has been said.
Task Game::Ask() {
  ShowBoard(0.5f);
  Banner().SetLinesByLeght(fmt::format("{} {}?", Texts::GetTextActivities(kInstruction),
                                       Name(currentPair.word1).ToLower()));
  Banner().ShowMessage(0);
  co_await Seconds(Say({Sound(kInstruction)}) + 0.2f);
  co_await Seconds(Say({Sound(currentPair.word1)}) + 0.2f);
  co_await cards->NameEach(soundsVfs, sounds[0]);
  Unlock();
}

void Game::ClearGame() {
  WordGame::ClearGame();
  word1Plate->Clear();
  word2Plate->Clear();
}

// The first word is said only while a question is open. The second is exempt from that test
// because its panel appears after the game has been locked, and it has its own test of the view
// instead.
void Game::PlayWordSound(bool second) {
  if (!IsAsking() && !second) return;
  if (second && !bottomView->object->IsActive()) return;
  PlaySound(std::string(second ? currentPair.word2 : currentPair.word1));
}

// Locks before anything else, so the turn is settled by this touch. The other card is hidden,
// leaving the chosen one to slide alone.
void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Lock();
  Record(WordObjects::NormalizeId(currentPair.word2), true, kCard.Unique());
  cards->dealer->Freeze();
  for (const Ref<ChallengeCard>& each : cards->Cards()) {
    if (each.Get() != &card) each->object->SetActive(false);
  }
  Run(CompletedAnimation(card.object));
}

// The answer is recorded under the right word, as in the correct case, while the sound is that of
// the card touched. There is no Lock(), so the child can try again.
void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(WordObjects::NormalizeId(currentPair.word2), false, kCard.Unique());
  PlayWrongWord(card.i18id);
}

// Takes the Ref by value because a coroutine outlives the call that starts it.
Task Game::CompletedAnimation(Ref<Object> card) {
  Vec3 middle = card->Position();
  middle.x = cards->object->Position().x;
  // Not waited for: the slide to the middle runs while the praise sounds, and only the praise sets
  // the time of the next step.
  Tween::Move(card, middle, kSlideSeconds).Easing(Ease::Linear);
  co_await Seconds(PlayRight() + 0.2f);
  for (const Ref<theme::View3D>& view : {topView, bottomView}) {
    // A word may have left its stage empty, in which case there is no child to animate.
    if (view->Stage().ChildCount() > 0)
      WordObjects::AnimateExperience(view->Stage().Child(0), 0, true);
  }
  cards->object->SetActive(false);
  bottomView->object->Parent()->SetActive(true);
  word2Plate->object->SetActive(true);
  explosion->Play();
  Win(Say({Sound(currentPair.word2)}) + kNextTurnSeconds);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Vowel_Sequence_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ1_VS1"}},
                        .books = {TQMODE::ZUQ1}});
  // Uses the same slug as the activity above, so the rounds belong to it.
  kit::WordRounds::Register("LIN_VIS_Vowel_Sequence_1", Rounds);
}

// Constructed during static initialization, so Register is handed over without any caller naming
// it.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::same_vowels
