#include "games/comparing/comparing_weights/comparing_weights.h"

#include "challenges/kit/game.h"
#include "platform/scene/scenes.h"

namespace brinko::comparing_weights {
namespace {

using Game = Challenge_MAT_VIS_Comparing_Weights_1;

constexpr CardSet kCards{"CAC_CEPM", {{"UAC_CEPMA"}, {"UAC_CEPME"}}};
/// Every answer is recorded under this question.
constexpr char kSlugOption[] = "value";

struct PairRow {
  int level;
  int count;
  std::vector<std::string> a;
  std::vector<std::string> b;
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  scale::BuildWeightScene(board, board.Add<Game>());
}

}  // namespace

const scale::Pool& Things() {
  static const scale::Pool things{
      {.i18 = "leaf", .value = 1},     {.i18 = "ant", .value = 2},
      {.i18 = "bee", .value = 3},      {.i18 = "apple", .value = 4},
      {.i18 = "dove", .value = 5},     {.i18 = "monkey", .value = 6},
      {.i18 = "dog", .value = 6},      {.i18 = "bull", .value = 7},
      {.i18 = "cow", .value = 7},      {.i18 = "bear", .value = 8},
      {.i18 = "elephant", .value = 9}, {.i18 = "dinosaur", .value = 10},
      {.i18 = "house", .value = 11},   {.i18 = "airplane", .value = 12},
  };
  return things;
}

void Game::MakePairs() {
  pool = std::make_shared<scale::Pool>(Things());
  scale::ShuffleInPlace(*pool);
  std::vector<PairRow> rows{
      {1, 2, {"airplane", "house"}, {"ant", "leaf"}},
      {2, 2, {"dinosaur", "elephant"}, {"apple", "bee"}},
      {3, 3, {"bear", "bull", "cow"}, {"monkey", "dove", "dog"}},
  };
  // The pairs of a level share their lists, so that no thing comes twice in it.
  for (PairRow& row : rows) {
    for (int i = 0; i < row.count; ++i)
      pairs.emplace_back(row.level, pool, row.a, row.b, false);
  }
}

std::string Game::Instruction() const {
  return "companion_drag_to_scale_and_watch";
}

Task Game::OnFirstWeighed() {
  co_await Seconds(ShowMessageCompanion("companion_weight_very_good_first_record", true));
  co_await Seconds(ShowMessageCompanion("companion_weight_now_repeat", true));
}

Task Game::OnBothWeighed() {
  co_await Seconds(ShowMessageCompanion("companion_weight_very_good_both_records", true));
  co_await Seconds(ShowMessageCompanion("companion_weight_heavier_option", false));
}

bool Game::IsRight(const scale::ScaleObject& thing) const {
  const scale::ScaleObject* heavier = Pair().GetHeavier();
  return heavier && heavier->i18 == thing.i18;
}

void Game::RecordTap(bool right) {
  // Both cards take the true result of the tap.
  Record(kSlugOption, right, kCards["UAC_CEPMA"]);
  Record(kSlugOption, right, kCards["UAC_CEPME"]);
}

Task Game::AnswerTap(bool right) {
  co_await Seconds(ShowMessageCompanion(
      right ? "companion_weight_heavier_option_success" : "companion_weight_heavier_option_wrong",
      true));
  if (!right) {
    isCheckingCard = false;
    co_return;
  }
  co_await ShowResult("heavier_than", false);
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Comparing_Weights_1", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::comparing_weights
