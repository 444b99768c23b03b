/*
 * Covers the balloon game from its planning functions to whole played turns. The first test calls
 * the planning and colour functions directly, with no app running. The BalloonsPlay tests share a
 * fixture that enters the activity and waits until touches are taken, then tap balloons or let the
 * driver play, and compare the live balloons and the logged answers with what the turn asks. The
 * last tests start their own app, to measure the levels on a phone screen and to enter the game
 * from the pages of two books.
 */
#include "games/comparing/balloons/balloons.h"

#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/recorded.h"
#include "tools/drive/play/roads.h"

namespace brinko::balloons {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_MAT_VIS_1_Balloons;

TEST(Balloons, TheRightBalloonsOfEveryTurnAreExactlyThoseThatAnswerIt) {
  // Right balloons per turn, indexed by level - 1: levels 2 and 3 have two, levels 1 and 4 have
  // one.
  const int rights[] = {1, 2, 2, 1};
  for (int seed = 1; seed <= 60; ++seed) {
    // A fixed seed makes each deal repeatable, so the seed printed on a failure brings the same
    // plan back.
    Random::Seed(seed);
    for (int level = 1; level <= 4; ++level) {
      // Odd seeds ask for the star with the heart among the others, even seeds the reverse, so
      // both shapes take both parts.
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
      // The last balloon of a plan is neither right nor of the asked colour, whatever the level.
      EXPECT_FALSE(plan.back().correct || plan.back().askedColor);
    }
    // Seven balloons split into rows of 4 and 3, and either row may be the longer one.
    const auto [first, second] = Rows(7);
    EXPECT_EQ(first + second, 7);
    EXPECT_EQ(std::abs(first - second), 1);
  }
  // Fixes two places in the colour tables, so a change of their order fails here.
  EXPECT_EQ(GetColors(true)[5].originalName, "Purple_TQ");
  EXPECT_EQ(GetColorsBlueRedOnly(false)[0].slugColor, "blue");
}

// Starts each test at a first turn that is ready for touches. The members are built before SetUp
// runs, so the app and the play exist by the time the activity is entered.
class BalloonsPlay : public testing::Test {
 protected:
  void SetUp() override {
    drive::EnterActivity(driver, "MAT_VIS_1_Balloons");
    ASSERT_TRUE(driver.WaitFor([&] { return game().TakesTouches(); }, 30));
  }
  // Looked up on each call, so no reference has to be kept before the activity has been entered.
  const Game& game() { return play.Find<Game>(); }
  // Gives the first balloon that is right or wrong as asked, or an empty Ref when none is left.
  Ref<Object> Balloon(bool right) {
    for (const Ref<balloons::Balloon>& balloon : game().balloons) {
      if (balloon->correct == right) return balloon->object;
    }
    return {};
  }

  // Must stay above play, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  drive::AppDriver driver;
  drive::Play play{driver, "MAT_VIS_1_Balloons", true};
};

TEST_F(BalloonsPlay, TheBalloonsFloatInTheirWalledBoxAndBounceOffItsWalls) {
  const Object& holder = *game().view->Stage().Find("Balloons");
  const Ref<Object> walls = holder.Find("Walls");
  ASSERT_TRUE(walls);
  ASSERT_EQ(Count(walls->Children()), 6);
  for (Object* wall : walls->Children()) {
    EXPECT_TRUE(wall->Get<BoxCollider>()) << wall->name;
    // The walls have colliders but nothing that draws them, so they stop the balloons without
    // being seen.
    EXPECT_TRUE(wall->GetAllInChildren<Renderer>().empty()) << wall->name;
    // Only the front wall is on the layer that raycasts skip, so a touch can pass through it to
    // the balloons behind.
    EXPECT_EQ(wall->layer == kIgnoreRaycastLayer, wall->name == "Wall Front") << wall->name;
  }
  // Each wall's offset from the centre is doubled to get the full size. The left wall must lie at
  // a positive x: an offset of 3 gives a width of 6 and a limit of 3, while a negative one would
  // make every limit check fail.
  const float width = walls->Find("Wall Left")->LocalPosition().x * 2;
  const float height = walls->Find("Wall Up")->LocalPosition().y * 2;
  std::vector<Vec3> starts;
  for (const Ref<balloons::Balloon>& balloon : game().balloons) {
    starts.push_back(balloon->object->LocalPosition());
    EXPECT_FALSE(balloon->body->useGravity);
    // The steady sideways push is one of three values, and 0 is allowed, so a single balloon may
    // hardly drift.
    EXPECT_THAT((std::vector{-0.1f, 0.1f, 0.0f}),
                testing::Contains(balloon->body->constantForce.x));
    for (const Ref<MeshRenderer>& mesh : balloon->object->GetAllInChildren<MeshRenderer>()) {
      EXPECT_EQ(mesh->GetMaterial()->color, balloon->color.color) << balloon->type;
    }
  }
  // Pushed sideways for a while, they drift and bump, but never leave the box nor turn over.
  float moved = 0;
  // Sixteen waits of half a second, 8 seconds in all, with the limits checked after each.
  for (int step = 0; step < 16; ++step) {
    driver.Wait(0.5f);
    for (size_t k = 0; k < game().balloons.size(); ++k) {
      const Object& balloon = *game().balloons[k]->object;
      const Vec3 at = balloon.LocalPosition();
      EXPECT_LT(std::abs(at.x), width / 2) << step;
      EXPECT_LT(std::abs(at.y), height / 2) << step;
      EXPECT_LT(std::abs(at.z), height / 2) << step;
      // Turning about z leaves the up vector's z at 0, while a tilt about x would give it a part
      // there.
      const Vec3 up = balloon.LocalRotation() * kUp;
      EXPECT_NEAR(up.z, 0, 1e-3f) << "turned about x or y";
      moved = std::max(moved, std::abs(at.x - starts[k].x));
    }
  }
  // Balloons that stood still would pass the limits above, so at least one must have moved more
  // than 0.5 sideways.
  EXPECT_GT(moved, 0.5f);
}

TEST_F(BalloonsPlay, ARightBalloonTouchedWhileANameIsSaidIsRecordedAll) {
  // Read before the taps, because the right balloon completes the turn and a later one may ask for
  // another colour.
  const std::string color = game().colorCorrect.originalName;
  driver.Tap(Balloon(false));
  // The wrong balloon sets off the speech, and the right one has to be tapped while it lasts.
  ASSERT_TRUE(driver.WaitFor([&] { return game().Speaking(); }, 3));
  driver.Tap(Balloon(true));
  driver.Wait(1);
  // Both taps end up in a single entry, under the asked colour.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_EOCC", color, 2, 1}));
}

TEST_F(BalloonsPlay, TheSecondLevelIsDealtAndItsTurnsTakeTwoRightBalloons) {
  // CurrentLevel counts from 0 and numLevel from 1, so index 1 is level 2 here. Waiting for
  // touches as well makes sure the new balloons are dealt.
  drive::PlayUntil(
      play, [&] { return game().CurrentLevel() == 1 && game().TakesTouches(); },
      "the second level");
  EXPECT_EQ(game().numLevel, 2);
  EXPECT_EQ(Count(game().balloons), 7);
  // The balloon of the asked shape is as the others, a star 0.3 smaller.
  for (const Ref<balloons::Balloon>& balloon : game().balloons) {
    const float scale = BalloonScale(2, kBoxWidth, 4) - (balloon->type == "Star" ? 0.3f : 0);
    EXPECT_FLOAT_EQ(balloon->object->LocalScale().x, scale) << balloon->type;
  }
  driver.Tap(Balloon(true));
  driver.Wait(3);
  // One right balloon leaves the turn open.
  EXPECT_TRUE(game().TakesTouches());
  EXPECT_EQ(game().optionTouch, 1);
}

TEST_F(BalloonsPlay, AShapeAndAShapeOfAColourAreRecordedOnTheirOwnCards) {
  for (const auto& [level, card] : {std::pair{3, "UAC_EOCT"}, std::pair{4, "UAC_EO2C"}}) {
    // Worked out again at every check, since the asked shape and colour change from turn to turn.
    // Level 4 joins both, as in "Star and Purple_TQ".
    const auto asked = [&] {
      return level == 3 ? game().typeCorrect
                        : game().typeCorrect + " and " + game().colorCorrect.originalName;
    };
    // A wrong balloon and a right one of the turn, under what the turn asks.
    drive::PlayUntil(
        play,
        [&] { return game().numLevel == level && drive::RecordedWrongAndRight(card, asked()); },
        card);
  }
}

TEST(BalloonsOnThePhone, EachLevelsRowsStandClearOfEachOtherAndItsStarsAreAFingerWide) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  drive::EnterActivity(driver, "MAT_VIS_1_Balloons");
  drive::Play play{driver, "MAT_VIS_1_Balloons", false};
  const Game& game = play.Find<Game>();
  // Turns pixels into the screen's own units: 1200 pixels over 400 units would be 3 per unit, so a
  // balloon 90 pixels wide would measure 30.
  const float pixelsPerUnit = kPhoneScreen.pixels.x / kPhoneScreen.units;
  for (int level = 1; level <= 4; ++level) {
    // As the level's first board is dealt, before the balloons drift.
    drive::PlayUntil(
        play, [&] { return game.numLevel == level && Count(game.balloons) == BalloonsFor(level); },
        "the level");
    // From its knot to its top.
    const auto reach = [](const balloons::Balloon& balloon) {
      // With a model scale of 1 and a local scale of 2, half is 1.05, so a balloon at y 3 reaches
      // from 1.95 to 4.05.
      const float half = 1.05f * ModelScale(balloon.type) * balloon.object->LocalScale().y / 2;
      const float y = balloon.object->LocalPosition().y;
      return std::pair{y - half, y + half};
    };
    for (const Ref<balloons::Balloon>& low : game.balloons) {
      const auto [lowBottom, lowTop] = reach(*low);
      for (const Ref<balloons::Balloon>& high : game.balloons) {
        // Skips balloons that are level with this one or below it, itself included, so each pair
        // is compared once, from the lower to the higher.
        if (high->object->LocalPosition().y <= low->object->LocalPosition().y) continue;
        // The 0.01 allows for rounding when two rows just touch.
        EXPECT_LE(lowTop, reach(*high).first + 0.01f) << "level " << level;
      }
    }
    // The rows were compared as dealt; the widths are measured later, once the level takes
    // touches.
    drive::PlayUntil(play, [&] { return game.TakesTouches(); }, "the level's question");
    for (const Ref<balloons::Balloon>& balloon : game.balloons) {
      const std::optional<drive::Projected> seen = drive::ProjectedRect(*balloon->object);
      ASSERT_TRUE(seen);
      EXPECT_GE(seen->whole.size.x / pixelsPerUnit, 30)
          << "level " << level << " " << balloon->type;
    }
  }
}

TEST(BalloonsPage, ThePageOfTheBalloonsOpensTheGame) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY1, "marker_activity_log_balloons",
                               "MAT_VIS_1_Balloons");
  // The lookup itself is the check: no exception means that the page led to the game.
  EXPECT_NO_THROW(drive::Play(driver, "MAT_VIS_1_Balloons", false).Find<Game>());
}

TEST(BalloonsPage, FromTheThirdYearsBookOnlyBlueRedOrYellowIsAskedAndTheLevelsPlayAsOneOneTwoTwo) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::YWP3, "marker_activity_log_balloons",
                               "MAT_VIS_1_Balloons");
  drive::Play play(driver, "MAT_VIS_1_Balloons", false);
  const Game& game = play.Find<Game>();
  std::vector<int> played;
  // The position in the activity and the level played differ here: positions 0 and 1 both play
  // numLevel 1, and positions 2 and 3 play numLevel 2.
  for (int level = 0; level < 4; ++level) {
    // Both conditions are needed, so that the level and colour read next belong to a turn that is
    // ready and not to one still being dealt.
    drive::PlayUntil(
        play, [&] { return game.CurrentLevel() == level && game.TakesTouches(); }, "the level");
    played.push_back(game.numLevel);
    EXPECT_THAT(game.colorCorrect.slugColor, testing::AnyOf("blue", "red", "yellow")) << level;
  }
  EXPECT_THAT(played, ElementsAre(1, 1, 2, 2));
}

}  // namespace
}  // namespace brinko::balloons
