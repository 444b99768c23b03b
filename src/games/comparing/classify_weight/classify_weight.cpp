#include "games/comparing/classify_weight/classify_weight.h"

#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "theme/art.h"

namespace brinko::classify_weight {
namespace {

using Game = Challenge_MAT_VIS_Classify_By_Attributes_Weight;

constexpr CardSet kCards{"CAC_CLLP", {{"UAC_CLLP_PES", 3}, {"UAC_CLLP_LIV", 3}}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Farm);
  scale::BuildWeightScene(board, board.Add<Game>());
}

}  // namespace

const scale::Pool& Fruits() {
  // The word, its weight, the height of its model on the plate, and the bubble's size factor.
  static const scale::Pool fruits{
      scale::Thing("one_grape", 1, 0, 0, 10),
      scale::Thing("raspberry", 2, 0, 0, 10),
      scale::Thing("kiwi", 3, 0, 0, 5),
      scale::Thing("lemon", 3, 0, -0.1f, 1),
      scale::Thing("orange", 4, 0, 0, 1),
      scale::Thing("bananas", 5, 0, 0, 6, scale::Number::Several),
      scale::Thing("grapefruit", 5, 0, -0.1f, 0.7f),
      scale::Thing("melon", 9, 0, 0, 0.4f),
      scale::Thing("watermelon", 12, 0, -0.1f, 0.3f),
      scale::Thing("pineapple", 10, 0, -0.1f, 0.3f),
  };
  return fruits;
}

void Game::MakePairs() {
  levels = {1, 1, 1};
  pool = std::make_shared<scale::Pool>(Fruits());
  // A fruit that comes twice in a list is drawn more often; the last entry never is, in the
  // ordered form.
  std::vector<std::string> a1{"melon",      "grapefruit", "watermelon",
                              "watermelon", "bananas",    "watermelon"};
  std::vector<std::string> b1{"lemon", "raspberry", "orange", "kiwi", "one_grape", "one_grape"};
  std::vector<std::string> a2{"pineapple",  "watermelon", "melon",
                              "watermelon", "watermelon", "melon"};
  std::vector<std::string> b2{"lemon", "orange", "raspberry", "one_grape", "kiwi", "lemon"};
  pairs.emplace_back(1, pool, a1, b1, true);
  pairs.emplace_back(2, pool, a2, b2, true);
  // The last takes fruits that neither of the others took.
  pairs.emplace_back(3, pool, a2, b2, false);
}

std::string Game::QuestionId() const {
  return Pair().A().i18 + "_" + Pair().B().i18;
}

std::string Game::Instruction() const {
  return "companion_mv_drag_to_scale_and_watch";
}

Task Game::OnFirstWeighed() {
  co_await Seconds(ShowMessageCompanion("companion_mv_weight_now_repeat", true));
}

Task Game::OnBothWeighed() {
  wTarget = currentLevel == 0            ? "heavier"
            : currentLevel == 1          ? "lightest"
            : Random::Range(0, 100) > 50 ? "heavier"
                                         : "lightest";
  co_await Seconds(ShowMessageCompanion("companion_mv_weight_" + wTarget + "_option", false));
}

bool Game::IsRight(const scale::ScaleObject& thing) const {
  const scale::ScaleObject* target =
      wTarget == "lightest" ? Pair().GetLightest() : Pair().GetHeavier();
  return target && target->i18 == thing.i18;
}

void Game::RecordTap(bool right) {
  Record(QuestionId(), right,
         wTarget == "lightest" ? kCards["UAC_CLLP_LIV"] : kCards["UAC_CLLP_PES"]);
}

Task Game::AnswerTap(bool right) {
  // A wrong tap is answered by its sound and the card's flash alone.
  if (!right) {
    isCheckingCard = false;
    co_return;
  }
  co_await ShowResult(wTarget + "_than", wTarget == "lightest");
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Classify_By_Attributes_Weight", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::classify_weight
