/*
 * Builds and runs a three-level game: joining things to their halves, touching the picture cut
 * into the asked number of parts, and touching the pizza that suits a situation. BuildScene makes
 * one group of objects for each level and binds their events to the game. Deal shows the current
 * group, fills it and chooses the instruction, which Ask then plays before it unlocks the answers.
 * A touch or a joined pair ends in OnDropCorrect or OnDropWrong, which share the recording and the
 * sounds. The second and third levels walk through lists shuffled in Prepare, with mainIndex as
 * their common position.
 */
#include "games/comparing/parts_of_whole/parts_of_whole.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::parts_of_whole {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_2;
using PairedTerms::PairedColumn;
using PairedTerms::PairedTermsItem;
using PairedTerms::PairedType;

constexpr CardSet kCards{"CAC_ENCI", {{"UAC_ENCI_MIT", 6}, {"UAC_ENCI_PIG", 12}}};
constexpr std::string_view kPrefix = "mvqcq2";
/// Right pairs that win a question of the first level.
constexpr int kPairsToWin = 3;

// Deal asks for 2, 3 or 4 parts, so each list must hold these numbers, or no card would be right.
// Each number also needs its picture, such as "mvqcq2_cake_3".
const SlicedPart kWholes[] = {{"pizza", {1, 2, 3, 4}}, {"cake", {1, 2, 3, 4}}};

// Each row gives the id, the right number of parts and the wrong one. The two numbers must differ,
// or both cards would show the same picture while only one counts as right.
const SlicedPartPizza kSituations[] = {{"friends", 2, 1},   {"family", 3, 2},   {"alone", 1, 3},
                                       {"friends_2", 2, 4}, {"family_2", 4, 3}, {"family_3", 3, 2}};

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

UniqueCard CardOf(int level) {
  return level == 0 ? kCards["UAC_ENCI_MIT"] : kCards["UAC_ENCI_PIG"];
}

/// A picture card to touch, with the tick that a right touch shows.
Ref<kit::Dealer> AddOptions(Object& group, Game& game, const theme::Place& place,
                            const theme::GridStyle& grid) {
  Object& card =
      theme::AddCard(*theme::AddGrid(group, "Options", place, grid).object, "Option", {}, {})
          .object;
  Image& mark =
      theme::AddPanel(card, "Mark", {.x = 1, .y = 1, .w = 26, .h = 26, .dx = -6, .dy = -6},
                      {.color = theme::kGreen, .radius = theme::kRound});
  theme::AddIcon(*mark.object, "check", {.w = -8, .h = -8});
  // Hidden until CheckOptionButton finds it by its name, "Mark", on the card that was rightly
  // touched.
  mark.object->SetActive(false);
  card.Add<Button>().onClick.Bind(game, &Game::CheckOptionButton, Ref<Object>(card));
  return kit::AddDealer(card);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  // The order matters: a group's index is the level at which Deal shows it.
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levelGroups.emplace_back(theme::AddBox(board.area, name));
  }
  game.pairs = PairedTerms::AddPairedTerms(*game.levelGroups[0], {Halves()});
  game.pairs->OnCorrectPair.Bind(game, &Game::OnPairCorrect);
  game.pairs->OnFailedPair.Bind(game, &Game::OnPairFailed);
  game.wholes = AddOptions(*game.levelGroups[1], game, {.y = 0.47f, .w = 170, .h = 180},
                           {.cell = {82, 82}, .columns = 2, .spacing = 8});
  game.situationCard =
      theme::AddCard(*game.levelGroups[2], "Situation", {.y = 0.76f, .w = 110, .h = 110}).picture;
  game.pizzas = AddOptions(*game.levelGroups[2], game, {.y = 0.3f, .w = 170, .h = 90},
                           {.cell = {82, 82}, .columns = 2, .spacing = 8});
  // Over the board, which is hidden while the last message is said.
  game.companionEnd =
      theme::AddBox(*board.canvas.object, "CompanionEnd", {.y = 0.42f, .w = 150, .h = 200});
  Companion_Tovi::AddView(*game.companionEnd, {});
  game.companionEnd->SetActive(false);
}

}  // namespace

std::span<const SlicedPart> Wholes() {
  return kWholes;
}

std::span<const SlicedPartPizza> Situations() {
  return kSituations;
}

const PairedTerms::PairedTermsDataset& Halves() {
  // Built once, on the first call, so the reference stays valid afterwards. The six ids make
  // twelve items; both halves of a pair share an id and differ in column and picture variant.
  static const PairedTerms::PairedTermsDataset items = [] {
    PairedTerms::PairedTermsDataset halves;
    for (const char* id : {"apple", "orange", "cookie", "donut", "pizza", "cake"}) {
      halves.push_back({.column = PairedColumn::LEFT, .id = id, .imgVariant = "whole_"});
      halves.push_back({.column = PairedColumn::RIGHT, .id = id, .imgVariant = "half_"});
    }
    return halves;
  }();
  return items;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  // The game shuffles its own copies, and the constant tables keep their order.
  slicedParts.assign(std::begin(kWholes), std::end(kWholes));
  slicesPizzas.assign(std::begin(kSituations), std::end(kSituations));
  Random::Shuffle(slicedParts);
  Random::Shuffle(slicesPizzas);
  pairs->Initialize(canvas->object->Rect().Size().x, vfs);
}

void Game::Deal() {
  for (int i = 0; i < Count(levelGroups); ++i) {
    levelGroups[i]->SetActive(i == currentLevel);
  }
  // Without this, a count left at 3 would let the first pair of the next question win it at once.
  correctCount = 0;
  std::string instruction = Id("instruction");
  if (currentLevel == 0) {
    pairs->Show(0, kPairsToWin, -1);
  } else if (currentLevel == 1) {
    // The index wraps round: with two wholes, a mainIndex of 0, 1, 2 gives the first, the second
    // and the first again.
    currentSliced = At(slicedParts, mainIndex % Count(slicedParts));
    // The upper bound is excluded, so the target is 2, 3 or 4; the card with one part is only ever
    // a wrong choice.
    target = Random::Range(2, 5);
    Random::Shuffle(currentSliced.parts);
    for (const int n : currentSliced.parts) {
      // The card is dealt under its number, which CheckOptionButton compares with the target.
      wholes->Deal(std::to_string(n), [&](Object& option) {
        kit::SetPicture(option, Picture(Id(fmt::format("{}_{}", currentSliced.id, n))));
      });
    }
    instruction = Id(fmt::format("{}_{}", currentSliced.id, target));
  } else {
    // mainIndex goes on from where the second level left it, so this level need not begin with the
    // first shuffled situation.
    currentSlicedPizza = At(slicesPizzas, mainIndex % Count(slicesPizzas));
    const bool rightFirst = Random::Range(0, 2) == 0;
    // Runs once for the right pizza and once for the wrong one, in an order that the draw of 0 or
    // 1 decides.
    for (const bool right : {rightFirst, !rightFirst}) {
      const int parts = right ? currentSlicedPizza.correct : currentSlicedPizza.wrong;
      pizzas->Deal(right ? "correct" : "wrong", [&](Object& option) {
        kit::SetPicture(option, Picture(Id(fmt::format("pizza_{}", parts))));
      });
    }
    situationCard->sprite = Picture(Id(currentSlicedPizza.id));
    instruction = Id(currentSlicedPizza.id);
  }
  currentInstruction = instruction;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard(1);
  // Instruct returns the time to wait, so answers are unlocked only after the instruction has had
  // its time.
  co_await Seconds(Instruct(currentInstruction));
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  pairs->Clear();
}

Task Game::OnLevelWon() {
  // The ending runs only when currentLevel has moved past the last index, which is 3 with three
  // levels.
  if (currentLevel < levels.Count()) co_return;
  mainIndex = 0;
  companionEnd->SetActive(true);
  co_await Seconds(Instruct(Id("completed")));
  companionEnd->SetActive(false);
  Banner().HideMessageNow();
}

void Game::CheckOptionButton(Ref<Object> option) {
  if (!IsAsking()) return;
  if (currentLevel == 1) {
    // The answer is recorded under what was asked, not under what was touched: a touch on 2 when 3
    // parts of a pizza are wanted is a wrong "pizza_3".
    const std::string id = fmt::format("{}_{}", currentSliced.id, target);
    if (option->name == std::to_string(target)) {
      option->Find("Mark")->SetActive(true);
      OnDropCorrect(id);
    } else {
      OnDropWrong(id);
    }
  } else if (currentLevel == 2) {
    if (option->name == "correct") {
      option->Find("Mark")->SetActive(true);
      OnDropCorrect(currentSlicedPizza.id);
    } else {
      OnDropWrong(currentSlicedPizza.id);
    }
  }
}

void Game::OnPairCorrect() {
  if (IsAsking()) OnDropCorrect(pairs->pairId);
}

void Game::OnPairFailed() {
  if (IsAsking()) OnDropWrong(pairs->pairId);
}

void Game::OnDropCorrect(const std::string& id) {
  Record(id, true, CardOf(currentLevel));
  const float said = PlayRight({Sound(id)});
  // Only the first level counts pairs. The first two return here with the board still unlocked,
  // and the third goes on to win.
  if (currentLevel == 0 && ++correctCount < kPairsToWin) return;
  if (currentLevel > 0) ++mainIndex;
  Lock();
  Win(said + 1);
}

void Game::OnDropWrong(const std::string& id) {
  // A line let go over no dot names nothing, and records nothing.
  if (id.empty()) {
    PlayWrong();
    return;
  }
  // Neither mainIndex nor correctCount moves, so the same question stays and earlier right pairs
  // still count.
  Record(id, false, CardOf(currentLevel));
  PlayWrong({Sound(id)});
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Quantify_Compare_Quantities_2", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::parts_of_whole
