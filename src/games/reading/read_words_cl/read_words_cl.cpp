/*
 * Runs a game of completing a Spanish word by dragging its missing syllable into the gap. Each row
 * becomes a Blank, which splits the word through the word table, blanks one syllable and makes the
 * answers to choose from. DealWord puts the word and two pills on the board, and Validate judges
 * the pill dropped: a right one completes the word and wins, a wrong one brings DealAfresh with
 * another word from the deck. Rounds takes the same rows through Blank without a running game.
 */
#include "games/reading/read_words_cl/read_words_cl.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_table/word_table.h"
#include "platform/base/random.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::read_words_cl {
namespace {

using Game = Challenge_LIN_VIS_Read_Words_CL_1;

constexpr CardCode kCard{"RWCL1"};
constexpr std::string_view kQuestion = "UNIQUE_OPT";
constexpr std::string_view kInstruction = "companion_complete_word_drag_syllable";
constexpr std::string_view kCandidates[] = {"cla", "cle", "cli", "clo", "clu"};
constexpr Color kPillColors[] = {theme::kYellow, theme::kSky,   theme::kMint,
                                 theme::kRose,   theme::kLilac, theme::kOrange};

constexpr Word kWords[] = {{1, "carnation", 0}, {1, "nail_clavo", 0}, {1, "password", 0},
                           {1, "key_2", 1},     {1, "anchor", 1},     {1, "bleach", 0},
                           {2, "bubblegum", 1}, {2, "corn_2", 1},     {2, "weather", 0},
                           {2, "wardrobe", 0},  {2, "classes", 0},    {2, "client", 0},
                           {2, "clinic", 0},    {2, "tricycle", 2},   {3, "eclipse", 1},
                           {3, "bicycle", 2},   {3, "clarinet", 0},   {3, "keyboard", 1},
                           {3, "recycling", 2}, {3, "classify", 0},   {3, "cyclist", 1}};

// The blanks that set the gap apart from the letters beside it break no line: the word stays whole.
constexpr std::string_view kNoBreakSpace = "\u00a0";

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.phraseText = board.DropText({.y = 0.68f, .w = -24, .h = 74}, 30);
  game.pills = board.Pills({.y = 0.3f, .h = 56}, {.cell = {70, 46}, .columns = 2, .spacing = 18},
                           {.size = 24});
  kit::Piece& pill = kit::MakePiece(*game.pills->model);
  pill.judgedByLastTouched = true;
  pill.onPress.Bind(game, &Game::PlaySyllable);
  pill.onDrop.Bind(game, &Game::Validate);
}

}  // namespace

// The row's position is checked against the syllables that the table returns. "tricycle" asks for
// position 2, so it needs at least three of them; with two, the whole word becomes both the one
// syllable and the answer.
Blank::Blank(const Word& row) : id(row.id) {
  const SylWord sylWord = kit::WordTable::SpanishSylWord(row.level, id, false);
  word = sylWord.word;
  syllables = sylWord.syllables;
  if (row.sylPosition < 0 || row.sylPosition >= static_cast<int>(syllables.size())) {
    syllables = {word};
    correct = word;
  } else {
    correct = syllables[row.sylPosition];
  }
}

// The limit is tested before a candidate is added, and the missing syllable is skipped. With "cla"
// missing and a shuffle that begins "cla", "clo", an amount of 1 passes over "cla", takes "clo"
// and stops, giving "clo", "cla". Five candidates less the missing one leave four, hence the cap.
std::vector<Text> Blank::GetAnswers(int fillAmount) const {
  std::vector<std::string_view> candidates(std::begin(kCandidates), std::end(kCandidates));
  Random::Shuffle(candidates);
  std::vector<Text> answers;
  for (std::string_view candidate : candidates) {
    if (static_cast<int>(answers.size()) == std::min(4, fillAmount)) break;
    if (Text(candidate) != correct) answers.emplace_back(candidate);
  }
  answers.push_back(correct);
  return answers;
}

Text PaddedGap(const Text& syllable) {
  return Text(kNoBreakSpace) + kit::Gap(syllable) + Text(kNoBreakSpace);
}

// The gap is placed by matching the syllable's text, not its index. When the whole word is the
// answer, the gap stands for all of it.
Text Blank::GetWord() const {
  return word.Replace(correct, "<color=black>" + PaddedGap(correct) + "</color>");
}

std::span<const Word> Words() {
  return kWords;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Word& row : kWords) {
    const Blank blank(row);
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{
        .label = fmt::format("level {} {}", row.level, row.id), .clips = {std::string(row.id)}});
    for (const Text& syllable : blank.GetAnswers(4)) {
      round.options.push_back(syllable.Utf8());
      if (blank.IsCorrect(syllable)) round.right.push_back(syllable.Utf8());
    }
    round.clips.emplace_back(kInstruction);
  }
  return rounds;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  words = kit::Deck<Word>(kWords, kit::WhenSpent::KeepLast);
}

void Game::Deal() {
  DealWord(words.Take(LevelNumber()));
}

void Game::DealWord(const Word& row) {
  currentWord.emplace(row);
  // The missing syllable always comes last, so the pills stand in a shuffled order: a child who
  // always took the last one would never have to read.
  std::vector<Text> answers = currentWord->GetAnswers(1);
  Random::Shuffle(answers);
  for (const Text& syllable : answers) {
    // The index runs on from board to board: from 0, the first board takes yellow and sky, the
    // next mint and rose, the third lilac and orange, and then it wraps to yellow.
    const Color color = kPillColors[colorIndex];
    colorIndex = (colorIndex + 1) % static_cast<int>(std::size(kPillColors));
    // The syllable is the pill's id because Validate reads the answer from the name of the dropped
    // object.
    pills->Deal(syllable.Utf8(), [&](Object& pill) {
      kit::SetText(pill, syllable);
      kit::SetColor(pill, color);
    });
  }
  phraseText->text = currentWord->GetWord();
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  pills->Freeze();
  ShowBoard();
  Instruct(kInstruction);
  Unlock();
}

// Follows a wrong drop, so the board is already up and the instruction isn't given again. The old
// pills go before new ones are dealt, and the closing Unlock lifts the Lock that Validate set.
Task Game::DealAfresh() {
  pills->Clear();
  DealWord(words.Swap(LevelNumber()));
  co_await Seconds(0.1f);
  pills->Freeze();
  Unlock();
}

void Game::PlaySyllable(const std::string& syllable) {
  Say({kit::WordTable::SyllableClip(syllable, {})});
}

void Game::Validate(kit::Piece& pill, Object& /*zone*/) {
  const bool right = currentWord->IsCorrect(pill.object->name);
  Record(kQuestion, right, kCard.Unique());
  // Nothing more is taken until the next board is up.
  Lock();
  if (!right) {
    PlayWrong();
    // DealAfresh clears the pills, the dropped one with them, so `pill` must not be used from here
    // on.
    Run(DealAfresh());
    return;
  }
  pill.object->Destroy();
  phraseText->text = currentWord->GetWordComplete();
  Win(PlayRightWord(currentWord->id) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Read_Words_CL_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 1),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Read_Words_CL_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Read_Words_CL_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_words_cl
