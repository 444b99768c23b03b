/*
 * Fills in the parts of scale::WeightGame that belong to the game of finding the heavier thing:
 * the pool of things, the pairs for each level, the spoken messages, and how a tap is judged,
 * recorded and answered. The scene comes from the shared scale builder.
 */
#include "games/comparing/comparing_weights/comparing_weights.h"

#include "challenges/kit/game.h"
#include "theme/art.h"

namespace brinko::comparing_weights {
namespace {

using Game = Challenge_MAT_VIS_Comparing_Weights_1;

constexpr CardSet kCards{"CAC_CEPM", {{"UAC_CEPMA"}, {"UAC_CEPME"}}};
/// Every answer is recorded under this question.
constexpr char kSlugOption[] = "value";

// A level and the two lists its pairs draw from. The count equals the length of each list, so a
// level can use every thing once; a larger count would run out of things.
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
  // The word, its weight, the height of its model in the bubble and on the plate, and the
  // bubble's size factor.
  static const scale::Pool things{
      scale::Thing("leaf", 1, 0, -0.077f, 5),
      scale::Thing("ant", 2, 0, -0.046f, 3),
      scale::Thing("bee", 3, -0.1f, -0.19f, 1),
      scale::Thing("apple", 4, 0, -0.091f, 1),
      scale::Thing("dove", 5, -0.326f, -0.105f, 1),
      scale::Thing("monkey", 6, -0.1f, -0.075f, 1),
      scale::Thing("dog", 6, -0.2f, -0.09f, 0.8f),
      scale::Thing("bull", 7, -0.68f, -0.083f, 0.7f),
      scale::Thing("cow", 7, -0.3f, -0.062f, 1),
      scale::Thing("bear", 8, -0.15f, -0.06f, 1),
      scale::Thing("elephant", 9, -0.105f, -0.0185f, 3),
      scale::Thing("dinosaur", 10, -0.27f, -0.05f, 0.5f),
      scale::Thing("house", 11, -0.72f, -0.117f, 0.3f),
      scale::Thing("airplane", 12, 0, 0.47f, 0.5f),
  };
  return things;
}

void Game::MakePairs() {
  // A copy, so the shuffle leaves the order of Things() alone. The pairs all share this one pool.
  pool = std::make_shared<scale::Pool>(Things());
  scale::ShuffleInPlace(*pool);
  // Everything in the first list outweighs everything in the second, so any draw has a clear
  // answer. In level 3 the closest case is 7 for the bull against 6 for the dog. Equal weights,
  // such as bull and cow, stay in the same list and cannot meet.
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
  // Compares by word. Where there is no heavier thing, no tap is right.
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
  // A wrong tap ends here, clearing isCheckingCard after the message's time has passed; a right
  // one goes on to the result with the flag untouched.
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
