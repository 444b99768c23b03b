/*
 * Runs a game in which the child picks, from two written words, the one with a hiatus. BuildScene
 * lays out a question box and a hidden answer box, Prepare shuffles a private copy of the word
 * table, and Deal fills both boxes for the next pair. Ask then gives the instruction, and a
 * touched pill goes to Validate, which compares its name with the word that Deal stored in right.
 * A wrong touch leaves the round open; a right one swaps the question for the answer and wins.
 */
#include "games/reading/hiatus_words/hiatus_words.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::hiatus_words {
namespace {

using Game = Challenge_LIN_VIS_Identify_Hiatus_Words;

constexpr std::string_view kInstruction = "companion_select_hiatus_word";
constexpr std::string_view kRobot = "tq_wyj40_pumbi";
constexpr std::string_view kBlue = "<color=#4C91FF>";

// Murciélago's "ie" is a diphthong, so the bat is not among the words with a hiatus.
const HiatusLevel kLevels[] = {
    {{"ear_2", "rainbow", "root", "drums", "corn"}, {"bottle", "brush", "silver", "whistle"}},
    {{"laughs", "cold_frio", "cockatoo", "accentuate", "owl", "crane"},
     {"drum", "celery", "braid", "wheel", "candle", "flight"}},
    {{"koala", "canoe", "rocket", "towel", "carrot", "lion"},
     {"otter", "snake", "horse", "bee", "goat"}}};

// Zanahoria's "ia" is a diphthong; its hiatus is the "a-o" of "na-ho".
constexpr HiatusSpan kSpans[] = {{"ear_2", 1, 2},     {"rainbow", 4, 5},  {"root", 2, 3},
                                 {"drums", 6, 7},     {"corn", 2, 3},     {"laughs", 2, 3},
                                 {"cold_frio", 3, 4}, {"cockatoo", 6, 7}, {"accentuate", 6, 7},
                                 {"owl", 2, 4},       {"crane", 3, 4},    {"koala", 2, 3},
                                 {"canoe", 4, 5},     {"rocket", 2, 4},   {"towel", 2, 3},
                                 {"carrot", 4, 6},    {"lion", 2, 3}};

/// The picture of the answer's card.
std::string CardPicture(std::string_view id) {
  // Two ids have a picture of their own: without the first case "ear_2" would ask for "ear_2_1".
  // The rest take the suffix, so "owl" gives "owl_1".
  if (id == "ear_2") return "ear_1";
  if (id == "laughs") return "happy_2";
  return fmt::format("{}_1", id);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Space);
  Game& game = board.Add<Game>();
  game.question = theme::AddBox(board.area, "Question");
  game.robot = theme::AddView3D(*game.question, "Robot", {.y = 0.72f, .w = 110, .h = 120}).object;
  Object& row = *theme::AddGrid(*game.question, "Pills", {.y = 0.28f, .w = -8, .h = 120},
                                {.cell = {150, 46}, .columns = 1, .spacing = 16})
                     .object;
  Object& pill = theme::AddPill(row, "Pill", {}, {}, {.color = theme::kYellow, .size = 20}).object;
  // Validate gets the pill and reads the word from its object name, so that name has to stay the
  // word's id.
  pill.Add<Button>().onClick.Bind(game, &Game::Validate, Ref<Object>(pill));
  game.pills = kit::AddDealer(pill);

  game.answer = theme::AddBox(board.area, "Answer");
  game.answer->Add<CanvasGroup>().SetShown(false);
  // Deal finds these children by the paths "Card" and "Word/Text", so a rename here has to be made
  // there too.
  theme::AddCard(*game.answer, "Card", {.y = 0.6f, .w = 130, .h = 130});
  theme::AddPill(*game.answer, "Word", {}, {.y = 0.24f, .w = 160, .h = 48},
                 {.color = kWhite, .size = 24});
}

}  // namespace

std::span<const HiatusLevel> LevelWords() {
  return kLevels;
}

std::span<const HiatusSpan> Spans() {
  return kSpans;
}

Text Marked(std::string_view id) {
  const Text name = Game::Name(id).ToLower().Capitalized();
  const auto span = std::ranges::find(kSpans, id, &HiatusSpan::id);
  // A word without an entry in kSpans comes back plain, with no colour.
  if (span == std::end(kSpans)) return name;
  // The closing tag goes in first, because the opening one would push the later positions along by
  // its 15 characters. With the name "Koala" and the span 2 to 3, the closing tag goes in at
  // offset 3 and the opening one at offset 1, which leaves "oa" in blue.
  return name.Insert(span->last, "</color>").Insert(span->first - 1, Text(kBlue));
}

// Makes one round for each right word and lists it with all the wrong words of its level, since
// the shuffles in Prepare can pair it with any of them. Level 1 gives five rounds of five options,
// and the three levels together 5 + 6 + 6 = 17 rounds.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (int level = 0; level < Count(kLevels); ++level) {
    for (const std::string_view right : kLevels[level].corrects) {
      kit::WordRound& round = rounds.emplace_back(
          kit::WordRound{.label = fmt::format("level {} {}", level + 1, right),
                         .right = {std::string(right)},
                         .pictures = {CardPicture(right)},
                         .clips = {std::string(right), std::string(kInstruction)}});
      round.options.emplace_back(right);
      for (const std::string_view wrong : kLevels[level].incorrects) {
        round.options.emplace_back(wrong);
        round.clips.emplace_back(wrong);
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {3, 3, 3};
  // The shuffles work on a copy, so kLevels keeps its order for LevelWords and Rounds. The two
  // lists of a level are shuffled separately, which varies the pairs.
  levelWords.assign(std::begin(kLevels), std::end(kLevels));
  for (HiatusLevel& level : levelWords) {
    Random::Shuffle(level.corrects);
    Random::Shuffle(level.incorrects);
  }
  theme::View3D& view = *robot->Get<theme::View3D>();
  // If the model doesn't load, the game goes on without the figure: Act skips the animation when
  // it finds no animator.
  if (const Asset<Model> model = vfs.Require<Model>(kRobot)) {
    Object& figure = model->Instantiate(&view.Stage());
    figure.SetLocalEuler({0, 180, 0});
    view.FrameThing(0.9f);
  }
}

void Game::Deal() {
  // A new level starts from its first pair. lastLevel begins at -1, so the first deal does so too.
  if (currentLevel != lastLevel) index = 0;
  lastLevel = currentLevel;
  const HiatusLevel& words = levelWords[currentLevel];
  // Each list wraps by its own length, so neither may be empty. In level 1, with five right and
  // four wrong words, index 4 takes the fifth right word and the first wrong one again.
  right = words.corrects[index % Count(words.corrects)];
  wrong = words.incorrects[index % Count(words.incorrects)];
  ++index;
  std::vector<std::string> pair{right, wrong};
  // right and wrong are already stored, so this changes just the order of the pills, and their
  // places don't give the answer away.
  Random::Shuffle(pair);
  for (const std::string& id : pair) {
    kit::SetText(pills->Deal(id), Name(id).ToLower().Capitalized());
  }
  // Validate switched the question off when the last round was won.
  question->SetActive(true);
  // The answer's card is made with the board, and shows once the word is found.
  answer->Get<CanvasGroup>()->SetShown(false);
  kit::SetPicture(*answer->Find("Card"), Picture(CardPicture(right)));
  answer->Find("Word/Text")->Get<Label>()->text = Marked(right);
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  pills->Freeze();
  ShowBoard();
  Act("pumbi_explanation");
  // Waits for half the length that Instruct returns, so the child can answer before the
  // instruction has ended.
  co_await Seconds(Instruct(kInstruction) * 0.5f);
  Unlock();
}

void Game::Act(std::string_view state) {
  if (const Ref<Animator> animator = robot->Get<theme::View3D>()->Stage().GetInChildren<Animator>())
    animator->Play(state);
}

void Game::Validate(Ref<Object> pill) {
  const std::string id = pill->name;
  const bool isRight = id == right;
  Record(id, isRight, kNoCard);
  // The question stays up and nothing is locked here, so the child can go on to touch the other
  // pill.
  if (!isRight) {
    Act("pumbi_help_up");
    PlayWrong({Sound(id)});
    return;
  }
  Lock();
  question->SetActive(false);
  Ui::FadeGroup(answer->Get<CanvasGroup>(), 1, 1);
  PlayRight({Sound(id)});
  Win(3);
}

namespace {

void Register() {
  // The activity and its rounds are registered under the same slug, so a rename has to change
  // both.
  Activities::Register({.slug = "LIN_VIS_Identify_Hiatus_Words",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
  kit::WordRounds::Register("LIN_VIS_Identify_Hiatus_Words", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::hiatus_words
