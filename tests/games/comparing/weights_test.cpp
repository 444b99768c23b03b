#include <gmock/gmock.h>

#include <set>

#include "games/comparing/classify_weight/classify_weight.h"
#include "games/comparing/comparing_weights/comparing_weights.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/selectable.h"
#include "theme/theme.h"
#include "theme/view_3d.h"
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
