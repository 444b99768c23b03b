/*
 * Asks the child to count in fives, with hands, a row of numbers and groups of objects, one form a
 * level. Prepare fills the deck, Deal lays out a question, and Ask shows it, speaks the
 * instruction and unlocks the board. CheckCorrect locks it again, records the answer, and either
 * unlocks after the wrong-answer sound or wins the question. The name of a dealt option or number
 * carries its value, and the handlers go by it.
 */
#include "games/numbers/count_five_by_five/count_five_by_five.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::count_five_by_five {
namespace {

using Game = Challenge_MAT_VIS_Count_Five_By_Five;

constexpr const char* kPrefix = "mvcfbf_";
/// A card over the right numbers, which are the fives from 5 to 45.
constexpr CardCode kCard{"MVCFBF"};
// The answers in Questions run from 5 to 45, and 45 / 5 = 9; a question answered by 50 would fall
// outside this count.
constexpr int kAnswers = 9;

// Three hands give "15". The wrong answers must not repeat the right one, since options are told
// apart by their text.
QuestionData Hands(int hands, std::vector<std::string> wrong) {
  return {.level = 1,
          .show = Show::Hands,
          .numbers = {hands},
          .object = "hand",
          .correct = std::to_string(hands * 5),
          .wrong = std::move(wrong)};
}

QuestionData Next(std::vector<int> numbers, std::vector<std::string> wrong) {
  // Read before numbers is moved from below. The row must not be empty; {5, 10, 15} gives 20.
  const int next = numbers.back() + 5;
  return {.level = 2,
          .show = Show::Sequence,
          .numbers = std::move(numbers),
          .correct = std::to_string(next),
          .wrong = std::move(wrong)};
}

QuestionData Groups(int groups, std::string object, std::vector<std::string> wrong) {
  return {.level = 3,
          .show = Show::Groups,
          .numbers = {groups},
          .object = std::move(object),
          .correct = std::to_string(groups * 5),
          .wrong = std::move(wrong)};
}

/// A card of five places, for a hand or for a group of five.
Object& AddGroupModel(Object& parent) {
  Object& card = theme::AddCard(parent, "Group").object;
  // The card holds both a single picture and a grid of five places. The grid is what shows by
  // default; Deal swaps the two for a hand.
  card.Find("Picture")->SetActive(false);
  // Three columns set the five places in rows of 3 and 2.
  Object& row = *theme::AddGrid(card, "Five", {.w = -6, .h = -6},
                                {.cell = {14, 14}, .columns = 3, .spacing = 2})
                     .object;
  for (int i = 0; i < 5; ++i) {
    theme::AddPicture(row, "Picture", {}, {});
  }
  return card;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();
  game.pictures = kit::AddDealer(
      AddGroupModel(*theme::AddGrid(board.area, "Pictures", {.y = 0.6f, .w = -8, .h = 150},
                                    {.cell = {52, 52}, .columns = 3, .spacing = 6})
                         .object));
  game.sequence =
      board.Pills({.y = 0.6f, .w = -8, .h = 44}, {.cell = {38, 40}, .columns = 4, .spacing = 5},
                  {.color = theme::kSky, .size = 18, .radius = 10});
  game.sequence->model->Add<Button>().onClick.Bind(game, &Game::PlayAudioOnClick,
                                                   game.sequence->model);
  game.options = board.Pills({.y = 0.16f, .h = 48}, {.cell = {50, 44}, .columns = 3, .spacing = 8},
                             {.size = 20, .radius = 12});
  game.options->model->Add<Button>().onClick.Bind(game, &Game::CheckCorrect, game.options->model);
}

}  // namespace

std::vector<std::string> QuestionData::GetOptions() const {
  // Works on a copy, so the question keeps its own list. Each call shuffles anew, so two calls may
  // differ in order.
  std::vector<std::string> all = wrong;
  all.push_back(correct);
  Random::Shuffle(all);
  return all;
}

std::string QuestionData::AnswerVoice() const {
  std::vector<std::string> counted;
  if (show == Show::Sequence) {
    for (const int n : numbers)
      counted.push_back(std::to_string(n));
    // The numbers on show and then the answer: {5, 10, 15} with 20 gives "5_10_15-20".
    return fmt::format("{}-{}", fmt::join(counted, "_"), correct);
  }
  // For hands and groups the count is said from the start: an answer of "15" gives "5_10_15".
  for (int n = 5; n <= std::stoi(correct); n += 5)
    counted.push_back(std::to_string(n));
  return fmt::format("{}", fmt::join(counted, "_"));
}

std::vector<QuestionData> Questions() {
  // Each level has more questions than the three that Prepare sets for it. In the rows, one wrong
  // answer is the last number plus 1 and the other is a five too far: 16 and 25 for 20. In the
  // groups they are a five below and a five above.
  return {Hands(1, {"4", "10"}),
          Hands(2, {"7", "12"}),
          Hands(3, {"12", "20"}),
          Hands(4, {"15", "25"}),
          Hands(5, {"20", "30"}),
          Next({5, 10, 15}, {"16", "25"}),
          Next({10, 15, 20}, {"21", "30"}),
          Next({15, 20, 25}, {"26", "35"}),
          Next({20, 25, 30}, {"31", "40"}),
          Next({25, 30, 35}, {"36", "45"}),
          Next({30, 35, 40}, {"41", "50"}),
          Groups(2, "balloon", {"5", "15"}),
          Groups(3, "star", {"10", "20"}),
          Groups(4, "apple", {"15", "25"}),
          Groups(5, "flower", {"20", "30"}),
          Groups(6, "fish", {"25", "35"})};
}

std::vector<std::string> GetObjsAudio(std::string_view objs) {
  std::vector<std::string> clips;
  // Both separators lead to one flat list in spoken order: "5_10_15-20" gives the clips mvcfbf_5,
  // mvcfbf_10, mvcfbf_15 and mvcfbf_20.
  for (const std::string& part : Split(std::string(objs), '-')) {
    for (const std::string& piece : Split(part, '_')) {
      clips.push_back(kPrefix + piece);
    }
  }
  return clips;
}

std::vector<kit::Clip> Game::Clips(std::string_view objs) const {
  std::vector<kit::Clip> clips;
  for (const std::string& name : GetObjsAudio(objs))
    clips.push_back(Sound(name));
  return clips;
}

void Game::Prepare() {
  levels = {3, 3, 3};
  questions = kit::Deck<QuestionData>(Questions());
  firstDelay = 1;
}

void Game::Deal() {
  // currentLevel counts from 0 but the questions' levels from 1, hence the + 1.
  current = questions.Take(currentLevel + 1);
  if (current.show == Show::Sequence) {
    for (const int n : current.numbers) {
      kit::SetText(sequence->Deal(std::to_string(n)), std::to_string(n));
    }
    // The gap for the answer. CheckCorrect finds it by this name to fill it in.
    kit::SetText(sequence->Deal("?"), "?");
  } else {
    const Asset<Sprite> picture = Picture(current.object + "_1");
    // Here numbers holds a single value, the count of hands or groups, so 4 deals four cards of
    // five.
    for (int i = 0; i < current.numbers.front(); ++i) {
      Object& group = pictures->Deal("5");
      for (Object* place : group.Find("Five")->Children()) {
        place->Get<Image>()->sprite = picture;
      }
      // A hand is its five fingers: one picture of it, as large as the card.
      if (current.show == Show::Hands) {
        group.Find("Five")->SetActive(false);
        Object& hand = *group.Find("Picture");
        hand.SetActive(true);
        hand.Get<Image>()->sprite = picture;
      }
    }
  }
  for (const std::string& option : current.GetOptions()) {
    kit::SetText(options->Deal(option), option);
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard(1);
  // The wait lasts as long as the instruction, so no answer is taken before it has been said. The
  // clip goes by the level counted from 0: mvcfbf_instruction_0 for the first.
  co_await Seconds(Instruct(fmt::format("{}instruction_{}", kPrefix, currentLevel)));
  Unlock();
}

Task Game::OnLevelWon() {
  // After the earlier levels this ends at once; the closing words are kept for the end of the
  // whole game.
  if (Controller().finishChallenge) {
    co_await Seconds(Instruct(std::string(kPrefix) + "congratulations", true) + 1);
  }
}

void Game::PlayAudioOnClick(Ref<Object> number) {
  // The gap stands for no number and has no line to say, so a press on it is silent.
  if (number->name != "?") Say({Sound(kPrefix + number->name)}, 0);
}

void Game::CheckCorrect(Ref<Object> option) {
  if (!IsAsking()) return;
  UIViewsController::HideHandHint();
  // The board takes no second answer while this one is said, or one question would win twice.
  Lock();
  Record(current.correct, option->name == current.correct, kCard.Unique());
  if (option->name != current.correct) {
    const float seconds = PlayWrong({Sound(kPrefix + option->name)});
    // The lambda captures nothing and takes its values as parameters: those are kept in the
    // coroutine's frame, while captures would be gone with the lambda itself, before the wait is
    // over.
    Run([](Game& game, float seconds) -> Task {
      co_await Seconds(seconds);
      game.Unlock();
    }(*this, seconds));
    return;
  }
  // Hands and groups deal no "?", so for them there is nothing to fill in.
  if (const Ref<Object> gap = sequence->Find("?")) kit::SetText(*gap, current.correct);
  kit::SetColor(*option, theme::kMint);
  // The board stays locked on this path; Ask unlocks it for the next question. The win waits for
  // the spoken count and one second more.
  Win(PlayRight(Clips(current.AnswerVoice())) + 1);
}

void Register() {
  Activities::Register({.slug = "MAT_VIS_Count_Five_By_Five",
                        .build = BuildScene,
                        .cards = OneCard(kCard, kAnswers),
                        .hubs = {{CatalogueList::hubsTQ, "CountingKVY2"}}});
}

// Built during static initialisation, it hands Register over, so nothing else in the program has
// to name this game.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::count_five_by_five
