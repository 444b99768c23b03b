/*
 * Runs two games in which a picture is matched to its written word, one with three cards and one
 * with two look-alike spellings. SelectWordsGame holds what they share: dealing the cards,
 * speaking the instruction, and handling the first and second touch. Each game adds its own
 * Deal(), which asks StartsLevel() whether to gather and shuffle a new level, sets the current
 * word and then calls DealWords(). Ask() follows and unlocks the cards, and a right second touch
 * locks them and wins. The tables also feed OptionRounds() and QuestionRounds(), which list the
 * same words as plain data.
 */
#include "games/phonemes/select_words/select_words.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::select_words {
namespace {

using GameJ = Challenge_LIN_VIS_Select_Words_J_1;
using GameRR = Challenge_LIN_VIS_Select_Words_RR_1;

constexpr CardCode kCardJ{"SEWJ1"};
// The two card codes are what tell the games' recorded answers apart, since both record under the
// same question id below.
constexpr CardCode kCardRR{"SEWRR1"};
/// The question of every answer.
constexpr std::string_view kStaticOpt = "STATIC_OPT";
constexpr std::string_view kInstructionJ = "LIN_VIS_Select_Words_J_1_Instruction";
constexpr std::string_view kInstructionRR = "LIN_VIS_Select_Words_RR_1_Instruction";
// Three levels with two right answers each; both games use it.
constexpr int kRightPerLevel[] = {2, 2, 2};
// The right word and up to two others.
constexpr int kCardsJ = 3;

// The rows marked false (eyes, judge_f and clocks) are never asked and appear only as wrong cards.
// Each level needs at least one row marked true, because GameJ::Deal() takes a remainder by the
// number of them.
constexpr Option kOptions[] = {
    {"garlic", true, 0},   {"box", true, 0},    {"eye", true, 0},     {"leaf", true, 0},
    {"juice", true, 0},    {"eyes", false, 0},  {"giraffe", true, 1}, {"bee", true, 1},
    {"ear", true, 1},      {"clock", true, 1},  {"jewel", true, 1},   {"judge", true, 1},
    {"judge_f", false, 1}, {"beetle", true, 2}, {"compass", true, 2}, {"crab", true, 2},
    {"eggplant", true, 2}, {"farmer", true, 2}, {"bird", true, 2},    {"clocks", false, 2},
};

// Between vowels rr trills and r taps, and each pair of words is told apart by that alone: first
// where the picture's word has the rr, then where it has the r, then in longer words of both.
constexpr Question kQuestions[] = {
    {"dog", "but", 0},         {"car_2", "expensive", 0}, {"hill", "zero", 0},
    {"pear", "dog_f", 1},      {"coral", "corral", 1},    {"zero", "hill", 1},
    {"dog_tiny", "expert", 2}, {"jar_2", "rockrose", 2},  {"mask", "cart", 2},
};

// The number of columns also picks the card size: one column gives cells 150 wide with text of 19,
// two give cells 76 wide with text of 17.
template <class Game>
void BuildScene(Scene& scene, int columns) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.template Add<Game>();
  const theme::Card picture =
      theme::AddCard(board.area, "Picture", {.y = 0.77f, .w = 100, .h = 100});
  // Bound through the base class, so the virtual call decides: the j game says the word, and the
  // rr game keeps the empty SayPicture() and stays silent.
  picture.object.Add<Button>().onClick.Bind(game, &SelectWordsGame::SayPicture);
  game.picture = picture.object;
  kit::Dealer& cards =
      board.Pills({.y = 0.27f, .w = -16, .h = 116},
                  {.cell = {columns == 1 ? 150.0f : 76.0f, 32}, .columns = columns, .spacing = 9},
                  {.color = kWhite, .size = columns == 1 ? 19.0f : 17.0f});
  // Done on the model, before anything is dealt: DealWords() and Cards() count on finding a
  // ChallengeCard on every dealt object.
  MakeAnswerCard(*cards.model, {});
  game.cards = cards;
}

void BuildJ(Scene& scene) {
  BuildScene<GameJ>(scene, 1);
}

void BuildRR(Scene& scene) {
  BuildScene<GameRR>(scene, 2);
}

// Copies the matching rows in table order, so callers can shuffle the result while the constant
// tables stay as they are.
template <class Row>
std::vector<Row> OfLevel(std::span<const Row> rows, int level) {
  std::vector<Row> of;
  for (const Row& row : rows) {
    if (row.level == level) of.push_back(row);
  }
  return of;
}

kit::WordRound RoundOf(std::string label, std::string right, std::vector<std::string> options,
                       std::string_view instruction, bool picture) {
  kit::WordRound round{.label = std::move(label), .options = std::move(options), .right = {right}};
  round.pictures.push_back(right + "_1");
  // Reads the round's own list, because the parameter was moved into it above.
  for (const std::string& id : round.options) {
    round.clips.push_back(id);
  }
  // With the flag set, the right word's clip is listed a second time, for the touch on the
  // picture. A j round of level 0 then has 6 + 1 + 1 = 8 clips, and an rr round 2 + 1 = 3.
  if (picture) round.clips.push_back(right);
  round.clips.emplace_back(instruction);
  return round;
}

}  // namespace

std::span<const Option> Options() {
  return kOptions;
}

std::span<const Question> Questions() {
  return kQuestions;
}

// Lists the whole level as options, though only three cards are dealt, since any word of the level
// can turn up beside the right one. Three of the 20 rows are skipped, which leaves 17 rounds.
std::vector<kit::WordRound> OptionRounds() {
  std::vector<kit::WordRound> rounds;
  for (const Option& option : kOptions) {
    if (!option.use) continue;
    std::vector<std::string> options;
    for (const Option& other : OfLevel(Options(), option.level)) {
      options.emplace_back(other.id);
    }
    // Levels count from 0 in the tables and from 1 in the labels.
    rounds.push_back(RoundOf(fmt::format("level {} {}", option.level + 1, option.id),
                             std::string(option.id), options, kInstructionJ, true));
  }
  return rounds;
}

std::vector<kit::WordRound> QuestionRounds() {
  std::vector<kit::WordRound> rounds;
  for (const Question& question : kQuestions) {
    rounds.push_back(RoundOf(
        fmt::format("level {} {}", question.level + 1, question.id), std::string(question.id),
        {std::string(question.id), std::string(question.wrongId)}, kInstructionRR, false));
  }
  return rounds;
}

std::vector<Ref<ChallengeCard>> SelectWordsGame::Cards() const {
  std::vector<Ref<ChallengeCard>> all;
  for (const Ref<Object>& card : cards->Dealt()) {
    all.push_back(card->Get<ChallengeCard>());
  }
  return all;
}

// Needs current to be set beforehand: it decides which card is correct and which picture is shown.
// Cards are dealt in the order given, so any mixing must be done by the caller.
void SelectWordsGame::DealWords(const std::vector<std::string>& ids) {
  cards->Clear();
  for (const std::string& id : ids) {
    Object& card = cards->Deal(id);
    card.Get<ChallengeCard>()->Set(object, id, {}, id == current, false, true);
    kit::SetText(card, Name(id));
  }
  cards->Freeze();
  kit::SetPicture(*picture, WordPicture(current));
  // The remembered card belonged to the previous question, and the first touch of this one must
  // not try to reset it.
  lastCard = nullptr;
}

// Waits for as long as the instruction lasts before unlocking, so touches made while it is spoken
// are ignored.
Task SelectWordsGame::Ask() {
  ShowBoard();
  co_await Seconds(0.1f);
  co_await Seconds(Instruct(Instruction()));
  Unlock();
}

void SelectWordsGame::OnFirstTouchCard(ChallengeCard& card) {
  if (!IsAsking()) return;
  // Only one card at a time stays marked as touched: moving to another resets the one before,
  // while touching the same card again leaves it alone.
  if (lastCard && lastCard.Get() != &card) lastCard->ResetTween();
  lastCard = card;
  PlaySound(card.i18id);
}

void SelectWordsGame::OnSecondTouchCard(ChallengeCard& card) {
  // Once the right word is chosen nothing is taken until the next picture.
  if (!IsAsking()) return;
  // Recorded before the branch, so right and wrong choices both count.
  Record(kStaticOpt, card.correct, Card());
  if (!card.correct) {
    card.AnimateIncorrect();
    Say({kit::Effect("Touch/card_wrong")});
    // A wrong choice does not lock, so the question stays open, and the instruction is given again
    // one second later.
    Tween::Timer(object, 1).Then(*this, [this] { Instruct(Instruction()); });
    return;
  }
  // Comes before the animation and the praise, so no further touch is taken while they run.
  Lock();
  card.AnimateCorrect();
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()},
      0.3f);
  Win(1);
}

void SelectWordsGame::Prepare() {
  levels = brinko::Levels(std::vector<int>(std::begin(kRightPerLevel), std::end(kRightPerLevel)));
  // Matches no level, so the first Deal() of a new play gathers its words even when it begins at
  // the level the last play ended on.
  levelOfQuestions = -1;
}

// Answers true once per level and changes state as it does so, so each Deal() must call it exactly
// once. Two turns at level 0 and two at level 1 give true, false, true, false.
bool SelectWordsGame::StartsLevel() {
  if (levelOfQuestions == currentLevel) return false;
  levelOfQuestions = currentLevel;
  questionIndex = 0;
  return true;
}

void GameJ::Deal() {
  if (StartsLevel()) {
    levelOptions = OfLevel(Options(), currentLevel);
    // The askable words are kept apart from levelOptions, which is shuffled again every turn;
    // their own order must hold for the whole level so that no word repeats early.
    questions.clear();
    for (const Option& option : levelOptions) {
      if (option.use) questions.push_back(option);
    }
    Random::Shuffle(questions);
  }
  // The remainder starts the list over if a level has more turns than words. Level 0 has five
  // askable words for two turns, so it does not get that far.
  current = std::string(At(questions, questionIndex++ % Count(questions)).id);
  Random::Shuffle(levelOptions);
  std::vector<std::string> ids{current};
  for (const Option& option : levelOptions) {
    // The list already holds the right word, so this stops after two others. A level with fewer
    // words would simply deal fewer cards.
    if (Count(ids) == kCardsJ) break;
    if (option.id != current) ids.emplace_back(option.id);
  }
  // Without this the right word would always be the first card.
  Random::Shuffle(ids);
  DealWords(ids);
}

void GameJ::SayPicture() {
  if (IsAsking()) PlaySound(current);
}

std::string_view GameJ::Instruction() const {
  return kInstructionJ;
}

UniqueCard GameJ::Card() const {
  return kCardJ.Unique();
}

// Each level has three questions for its two turns, shuffled once at its start, so a pair is not
// repeated within a level.
void GameRR::Deal() {
  if (StartsLevel()) {
    levelQuestions = OfLevel(Questions(), currentLevel);
    Random::Shuffle(levelQuestions);
  }
  const Question& question = At(levelQuestions, questionIndex++ % Count(levelQuestions));
  // Flipping the old value half of the time leaves both sides equally likely, whatever the last
  // turn was. For coral, the cards are coral, corral when unswapped and corral, coral when
  // swapped.
  if (Random::Value() > 0.5f) swapped = !swapped;
  current = std::string(question.id);
  std::vector<std::string> ids{current, std::string(question.wrongId)};
  if (swapped) std::swap(ids[0], ids[1]);
  DealWords(ids);
}

std::string_view GameRR::Instruction() const {
  return kInstructionRR;
}

UniqueCard GameRR::Card() const {
  return kCardRR.Unique();
}

// Each slug is given twice, once for the activity and once for its rounds, and the two spellings
// must agree.
void Register() {
  Activities::Register({.slug = "LIN_VIS_Select_Words_J_1",
                        .build = BuildJ,
                        .prepare = GameJ::PlayInSpanish,
                        .cards = OneCard(kCardJ, 6),
                        .hubs = {{CatalogueList::hubsWYJ11, "LIN_VIS_Select_Words_J_1"}},
                        .books = {TQMODE::WYJ11}});
  Activities::Register({.slug = "LIN_VIS_Select_Words_RR_1",
                        .build = BuildRR,
                        .prepare = GameRR::PlayInSpanish,
                        .cards = OneCard(kCardRR, 6),
                        .hubs = {{CatalogueList::hubsWYJ11, "LIN_VIS_Select_Words_RR_1"}},
                        .books = {TQMODE::WYJ11}});
  kit::WordRounds::Register("LIN_VIS_Select_Words_J_1", OptionRounds);
  kit::WordRounds::Register("LIN_VIS_Select_Words_RR_1", QuestionRounds);
}

// Constructed during static initialization, which is how both games get registered without a call
// from elsewhere.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::select_words
