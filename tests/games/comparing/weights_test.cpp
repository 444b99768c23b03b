#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_controller.h"
#include "games/comparing/classify_weight/classify_weight.h"
#include "games/comparing/comparing_weights/comparing_weights.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/selectable.h"
#include "theme/theme.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/recorded.h"
#include "tools/drive/play/roads.h"

namespace brinko::scale {
namespace {

using classify_weight::Challenge_MAT_VIS_Classify_By_Attributes_Weight;
using comparing_weights::Challenge_MAT_VIS_Comparing_Weights_1;
using drive::LoggedAnswer;
using testing::ElementsAre;

/// The pairs that a game builds, over a few draws.
template <class Game>
std::vector<std::vector<ScaleObjectPair>> DrawnPairs(const char* slug) {
  std::vector<std::vector<ScaleObjectPair>> draws;
  for (int seed = 1; seed <= 8; ++seed) {
    drive::AppDriver driver{{.driver = {.seed = static_cast<uint64_t>(seed)}}};
    drive::EnterActivity(driver, slug);
    draws.push_back(drive::Play(driver, slug, false).Find<Game>().pairs);
  }
  return draws;
}

TEST(Weights, EveryPairWeighsAHeavierThingAgainstALighterOneAndALevelNeverRepeatsOne) {
  for (const auto& pairs :
       DrawnPairs<Challenge_MAT_VIS_Comparing_Weights_1>("MAT_VIS_Comparing_Weights_1")) {
    ASSERT_EQ(pairs.size(), 7u);
    std::map<int, std::set<std::string>> shown;
    for (const ScaleObjectPair& pair : pairs) {
      ASSERT_GE(pair.objectA, 0);
      ASSERT_GE(pair.objectB, 0);
      EXPECT_EQ(pair.GetHeavier(), &pair.A()) << pair.A().i18 << " " << pair.B().i18;
      EXPECT_EQ(pair.GetLightest(), &pair.B());
      EXPECT_TRUE(shown[pair.level].insert(pair.A().i18).second);
      EXPECT_TRUE(shown[pair.level].insert(pair.B().i18).second);
    }
  }
  for (const auto& pairs : DrawnPairs<Challenge_MAT_VIS_Classify_By_Attributes_Weight>(
           "MAT_VIS_Classify_By_Attributes_Weight")) {
    ASSERT_EQ(pairs.size(), 3u);
    for (const ScaleObjectPair& pair : pairs) {
      EXPECT_GT(pair.A().value, pair.B().value) << pair.A().i18 << " " << pair.B().i18;
    }
    // The last pair takes fruits that neither earlier one took.
    for (const int earlier : {0, 1}) {
      for (const int side : {pairs[earlier].objectA, pairs[earlier].objectB}) {
        EXPECT_NE(pairs[2].objectA, side);
        EXPECT_NE(pairs[2].objectB, side);
      }
    }
  }
}

TEST(Weights, TheRobotSinksAndItsDialTurnsAsFarAsTheWeightSays) {
  WeightRobot robot;
  float last = robot.TubeHeightFor(0);
  EXPECT_EQ(last, robot.positionMin);
  for (int weight = 1; weight <= 12; ++weight) {
    EXPECT_LT(robot.TubeHeightFor(weight), last) << weight;
    last = robot.TubeHeightFor(weight);
  }
  EXPECT_EQ(robot.TubeHeightFor(12), robot.positionMax);
  EXPECT_EQ(robot.TubeHeightFor(15), robot.positionMax);
}

TEST(Weights, EachThingDraggedOntoTheRobotIsWeighedThereAndOnItsCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Comparing_Weights_1", false);
  drive::EnterActivity(driver, "MAT_VIS_Comparing_Weights_1");
  const auto& game = play.Find<Challenge_MAT_VIS_Comparing_Weights_1>();
  std::vector<int> weights;
  for (const Ref<WeightBubble>& bubble : {game.bubbleLeft, game.bubbleRight}) {
    ASSERT_TRUE(driver.WaitFor([&] { return game.enableInteraction && !game.scaling; }, 30));
    const ScaleObject thing = bubble->scaleObject;
    weights.push_back(thing.value);
    // The thing's own model floats in its bubble, at its place and sizes.
    const Ref<Object> holder = bubble->transformParent;
    const Ref<Object> model = holder->Find(thing.i18);
    ASSERT_TRUE(model) << thing.i18;
    EXPECT_FALSE(model->GetAllInChildren<MeshRenderer>().empty()) << thing.i18;
    EXPECT_EQ(model->LocalPosition(), thing.pos);
    EXPECT_FLOAT_EQ(model->LocalScale().x, thing.value / 10.0f);
    EXPECT_FLOAT_EQ(holder->LocalScale().x, thing.value / 12.0f * thing.scaleThreshold);
    driver.Drag(bubble->object, game.robot->object);
    // Then it stands on the plate, at its place there.
    EXPECT_EQ(holder->Parent().Get(), game.robot->plate.Get());
    EXPECT_EQ(model->LocalPosition(), thing.posOnScale);
    ASSERT_TRUE(driver.WaitFor([&] { return game.robot->t >= 1 && !game.scaling; }, 10));
    EXPECT_FLOAT_EQ(game.robot->tube->LocalPosition().y / theme::Units(1),
                    game.robot->TubeHeightFor(thing.value));
    // Turned clockwise by its share of a whole turn; angles read back from 0 to 360.
    EXPECT_NEAR(game.robot->dial->LocalEuler().z, 360 - 360.0f * thing.value / 12, 0.01f);
    driver.Wait(3.5f);
    const Ref<WeightCard> card = game.cardA->obj.i18 == thing.i18 ? game.cardA : game.cardB;
    EXPECT_EQ(card->value, thing.value);
  }
  EXPECT_NE(weights[0], weights[1]);
  EXPECT_GT(game.cardA->value, game.cardB->value);
  // The result picture shows the heavier thing's model first, each at its place in the bubble.
  ASSERT_TRUE(
      driver.WaitFor([&] { return game.cardA->object->Get<Selectable>()->interactable; }, 20));
  driver.Tap(game.cardA->object);
  ASSERT_TRUE(driver.WaitFor([&] { return game.greaterThanImage->IsActive(); }, 5));
  for (const auto& [view, thing] : {std::pair{game.resultLeft, game.cardA->obj},
                                    std::pair{game.resultRight, game.cardB->obj}}) {
    const Ref<Object> model = view->Stage().Find(thing.i18);
    ASSERT_TRUE(model) << thing.i18;
    EXPECT_EQ(model->LocalPosition(), thing.pos);
  }
}

/// How a thing's model shows in the view that films it, its shadow on the ground left out: the
/// share of the view that it takes up, across or up, whichever is larger, and where its middle and
/// its foot lie, as shares of the view from its bottom left corner. It must not be cut by the
/// view's sides or top, nor by its foot where it does not stand on it.
struct InView {
  float size = 0;
  Vec2 middle{0};
  float foot = 0;
};

InView Measure(Object& model, bool standsOnTheFoot) {
  std::vector<Ref<Renderer>> shadows;
  for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>()) {
    const Vec3 size = renderer->WorldBounds().Size();
    if (renderer->IsEnabled() && size.y < 0.01f * std::max(size.x, size.z)) {
      renderer->SetEnabled(false);
      shadows.push_back(renderer);
    }
  }
  const std::optional<drive::Projected> seen = drive::ProjectedRect(model);
  for (const Ref<Renderer>& shadow : shadows)
    shadow->SetEnabled(true);
  if (!seen) {
    ADD_FAILURE() << model.name << " is not seen";
    return {};
  }
  const Rect& view = seen->picture;
  const Rect& whole = seen->whole;
  const drive::EdgePixels cut = drive::PaintedAtTheEdges(model, view);
  EXPECT_EQ(cut.left + cut.right + cut.top, 0u) << model.name;
  if (!standsOnTheFoot) EXPECT_EQ(cut.bottom, 0u) << model.name;
  return {.size = std::max(whole.size.x / view.size.x, whole.size.y / view.size.y),
          .middle = (whole.Center() - view.min) / view.size,
          .foot = (whole.min.y - view.min.y) / view.size.y};
}

/// Plays a weight game to its end, looking at each thing as it stands on the plate and at each
/// result picture: a child compares by sight the two things that the scale weighs.
template <class Game>
void LookAtEveryWeighing(const char* slug, int seed, int questions) {
  SCOPED_TRACE(testing::Message() << slug << " seed " << seed);
  drive::AppDriver driver({.driver = {.seed = static_cast<uint64_t>(seed)}});
  drive::Play play(driver, slug, false);
  drive::EnterActivity(driver, slug);
  const Game& game = play.Find<Game>();
  const drive::Move& move = drive::Player::For(slug);
  std::map<int, float> onPlate;
  std::string weighed;
  std::string compared;
  int results = 0;
  // Where the tube stands with nothing on the plate, before the first weighing.
  const float rest = game.robot->tube->LocalPosition().y;
  int idle = 0;
  const auto look = [&] {
    // Each question starts with the plate back where it stood.
    if (game.IsAsking() && game.enableInteraction && game.placedObjects == 0 && !game.scaling) {
      ++idle;
      EXPECT_NEAR(game.robot->tube->LocalPosition().y, rest, 0.01f * std::abs(rest) + 0.001f);
    }
    const ScaleObject& thing = game.currentObjectInScale;
    const Ref<Object> standing =
        thing.i18.empty() ? nullptr : game.robot->plate->FindDeep(thing.i18);
    if (standing && game.scaling && weighed != thing.i18) {
      weighed = thing.i18;
      SCOPED_TRACE(thing.i18);
      const InView seen = Measure(*standing, true);
      // It stands on the plate, at the foot of the view.
      EXPECT_NEAR(seen.foot, 0, 0.06f);
      EXPECT_NEAR(seen.middle.x, 0.5f, 0.06f);
      onPlate[thing.value] = seen.size;
    }
    const std::string pair = game.cardA->obj.i18 + " " + game.cardB->obj.i18;
    if (!game.greaterThanImage->IsActive() || compared == pair) return;
    compared = pair;
    ++results;
    SCOPED_TRACE(pair);
    std::vector<float> sizes;
    for (const auto& [view, thing] : {std::pair{game.resultLeft, game.cardA->obj},
                                      std::pair{game.resultRight, game.cardB->obj}}) {
      const Ref<Object> model = view->Stage().Find(thing.i18);
      ASSERT_TRUE(model) << thing.i18 << " is not in the result";
      const InView seen = Measure(*model, false);
      // In the middle of its half.
      EXPECT_NEAR(seen.middle.x, 0.5f, 0.06f) << thing.i18;
      EXPECT_NEAR(seen.middle.y, 0.5f, 0.06f) << thing.i18;
      sizes.push_back(seen.size);
    }
    // The heavier thing shows the larger, where they differ enough for a child to see it.
    if (game.cardA->obj.value - game.cardB->obj.value >= 3) EXPECT_GT(sizes[0], sizes[1] * 1.1f);
  };
  driver.Until(
      [&] {
        if (ChallengeController::Instance().finishChallenge) return true;
        look();
        move(play);
        return false;
      },
      "the end of the game", 900);
  EXPECT_EQ(results, questions);
  EXPECT_GE(idle, questions);
  // A heavier thing stands larger on the plate than a lighter one, and the heaviest several times
  // as large as the lightest.
  ASSERT_GE(onPlate.size(), 3u);
  for (const auto& [lighter, lighterSize] : onPlate) {
    for (const auto& [heavier, heavierSize] : onPlate) {
      if (heavier - lighter >= 2)
        EXPECT_GT(heavierSize, lighterSize) << heavier << " against " << lighter;
    }
  }
  EXPECT_GT(onPlate.rbegin()->second, onPlate.begin()->second * 2.5f);
}

TEST(Weights, OnThePlateAndInTheResultThingsShowTheirSizesAndStandWithinTheirViews) {
  for (int seed = 1; seed <= 3; ++seed) {
    LookAtEveryWeighing<Challenge_MAT_VIS_Comparing_Weights_1>("MAT_VIS_Comparing_Weights_1", seed,
                                                               6);
    LookAtEveryWeighing<Challenge_MAT_VIS_Classify_By_Attributes_Weight>(
        "MAT_VIS_Classify_By_Attributes_Weight", seed, 3);
  }
}

TEST(Weights, ATapIsRecordedOnBothCardsWithItsTrueResult) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Comparing_Weights_1", true);
  drive::EnterActivity(driver, "MAT_VIS_Comparing_Weights_1");
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_CEPMA", "value", 2, 1},
                                                   LoggedAnswer{"UAC_CEPME", "value", 2, 1}));
}

TEST(Weights, AFruitTapIsRecordedUnderThePairOnTheCardOfWhatIsAsked) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_32_blue_weight",
                               "MAT_VIS_Classify_By_Attributes_Weight");
  drive::Play play(driver, "MAT_VIS_Classify_By_Attributes_Weight", true);
  const auto& game = play.Find<Challenge_MAT_VIS_Classify_By_Attributes_Weight>();
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  EXPECT_EQ(game.wTarget, "heavier");
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_CLLP_PES", game.QuestionId(), 2, 1}));
  EXPECT_EQ(game.QuestionId(), game.Pair().A().i18 + "_" + game.Pair().B().i18);
}

TEST(Weights, AFruitTapAskedForTheLighterIsRecordedOnTheLighterCard) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Classify_By_Attributes_Weight");
  drive::Play play(driver, "MAT_VIS_Classify_By_Attributes_Weight", true);
  const auto& game = play.Find<Challenge_MAT_VIS_Classify_By_Attributes_Weight>();
  drive::PlayUntil(play, [&] { return game.wTarget == "lightest"; }, "a lighter fruit to find");
  const std::string asked = game.QuestionId();
  drive::PlayUntil(
      play, [&] { return drive::RecordedWrongAndRight("UAC_CLLP_LIV", asked); },
      "a wrong and a right tap on the lighter card");
}

}  // namespace
}  // namespace brinko::scale
