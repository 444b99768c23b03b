#include "games/comparing/balloons/balloons.h"

#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "theme/view_3d.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::balloons {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_MAT_VIS_1_Balloons;

TEST(Balloons, TheRightBalloonsOfEveryTurnAreExactlyThoseThatAnswerIt) {
  const int rights[] = {1, 2, 2, 1};
  for (int seed = 1; seed <= 60; ++seed) {
    Random::Seed(seed);
    for (int level = 1; level <= 4; ++level) {
      const std::string asked = seed % 2 ? "Star" : "Heart";
      const std::string otherOne = "Normal";
      const std::string otherTwo = seed % 2 ? "Heart" : "Star";
      const std::vector<PlannedBalloon> plan =
          PlanTurn(level, BalloonsFor(level), level > 1 ? asked : "", otherOne, otherTwo);
      ASSERT_EQ(Count(plan), BalloonsFor(level));
      int right = 0;
      for (const PlannedBalloon& balloon : plan) {
        right += balloon.correct;
        // What the question asks of a balloon.
        const bool answers = level <= 2   ? balloon.askedColor
                             : level == 3 ? balloon.type == asked
                                          : balloon.type == asked && balloon.askedColor;
        EXPECT_EQ(balloon.correct, answers) << seed << " level " << level;
      }
      EXPECT_EQ(right, rights[level - 1]);
      EXPECT_FALSE(plan.back().correct || plan.back().askedColor);
    }
    const auto [first, second] = Rows(7);
    EXPECT_EQ(first + second, 7);
    EXPECT_EQ(std::abs(first - second), 1);
  }
  EXPECT_EQ(GetColors(true)[5].originalName, "Purple_TQ");
  EXPECT_EQ(GetColorsBlueRedOnly(false)[0].slugColor, "blue");
}

class BalloonsPlay : public testing::Test {
 protected:
  void SetUp() override {
    drive::EnterActivity(driver, "MAT_VIS_1_Balloons");
    ASSERT_TRUE(driver.WaitFor([&] { return game().TakesTouches(); }, 30));
  }
  const Game& game() { return play.Find<Game>(); }
  Ref<Object> Balloon(bool right) {
    for (const Ref<balloons::Balloon>& balloon : game().balloons) {
      if (balloon->correct == right) return balloon->object;
    }
    return {};
  }

  drive::AppDriver driver;
  drive::Play play{driver, "MAT_VIS_1_Balloons", true};
};

TEST_F(BalloonsPlay, EachBalloonIsA3DBalloonOfItsColourWhereItsTouchIs) {
  driver.Wait(1.5f);
  for (const Ref<balloons::Balloon>& balloon : game().balloons) {
    ASSERT_TRUE(balloon->model);
    EXPECT_TRUE(balloon->model->IsWithin(game().view->Stage()));
    const std::vector<Ref<MeshRenderer>> meshes = balloon->model->GetAllInChildren<MeshRenderer>();
    ASSERT_FALSE(meshes.empty());
    for (const Ref<MeshRenderer>& mesh : meshes) {
      EXPECT_EQ(mesh->GetMaterial()->color, balloon->color.color) << balloon->type;
    }
    // It drifts with its touch area, on the stage's scale.
    const Vec3 at = balloon->object->LocalPosition() * balloon->stageScale;
    EXPECT_NEAR(balloon->model->LocalPosition().x, at.x, 1e-4f);
    EXPECT_NEAR(balloon->model->LocalPosition().y, at.y, 1e-4f);
  }
}

TEST_F(BalloonsPlay, ARightBalloonTouchedWhileANameIsSaidIsRecordedAll) {
  const std::string color = game().colorCorrect.originalName;
  driver.Tap(Balloon(false));
  ASSERT_TRUE(driver.WaitFor([&] { return game().Speaking(); }, 3));
  driver.Tap(Balloon(true));
  driver.Wait(1);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_EOCC", color, 2, 1}));
}

TEST_F(BalloonsPlay, TheSecondLevelIsDealtAndItsTurnsTakeTwoRightBalloons) {
  drive::PlayUntil(
      play, [&] { return game().CurrentLevel() == 1 && game().TakesTouches(); },
      "the second level");
  EXPECT_EQ(game().numLevel, 2);
  EXPECT_EQ(Count(game().balloons), 7);
  driver.Tap(Balloon(true));
  driver.Wait(3);
  // One right balloon leaves the turn open.
  EXPECT_TRUE(game().TakesTouches());
  EXPECT_EQ(game().optionTouch, 1);
}

TEST(BalloonsPage, ThePageOfTheBalloonsOpensTheGame) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY1, "marker_activity_log_balloons",
                               "MAT_VIS_1_Balloons");
  EXPECT_NO_THROW(drive::Play(driver, "MAT_VIS_1_Balloons", false).Find<Game>());
}

}  // namespace
}  // namespace brinko::balloons
