#include "games/social/emotion_machine/emotion_machine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "theme/view_3d.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::emotion_machine {
namespace {

using drive::LoggedAnswer;
using social::kFaceExpressions;
using social::UpperName;
using Game = Challenge_INTRA_VIS_Emotion_Machine_1;
constexpr char kSlug[] = "INTRA_VIS_Emotion_Machine_1";

TEST(EmotionMachine, AThrowAlternatesTheKindsAndDealsEachKindsShapesInShuffledRounds) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    ThrowCursors cursors;
    const std::vector<const EmotionShape*> first = ThrowShapes(12, cursors);
    ASSERT_EQ(first.size(), 12u);
    std::map<std::string_view, int> dealt;
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i]->emotionType, i % 2 == 0 ? EmotionType::POSITIVE : EmotionType::NEGATIVE);
      ++dealt[first[i]->name];
    }
    // Two rounds of the three good shapes; a round of the four bad ones and two of the next.
    for (const EmotionShape& shape : PositiveShapes())
      EXPECT_EQ(dealt[shape.name], 2) << shape.name;
    int once = 0;
    for (const EmotionShape& shape : NegativeShapes())
      once += dealt[shape.name] == 1;
    EXPECT_EQ(once, 2);
    const std::vector<const EmotionShape*> more = ThrowShapes(1, cursors);
    ASSERT_EQ(more.size(), 2u) << "an odd throw is made even";
    EXPECT_EQ(more[0]->emotionType, EmotionType::POSITIVE);
    EXPECT_EQ(more[1]->emotionType, EmotionType::NEGATIVE);
  }
}

TEST(EmotionMachine, EachEmotionCountsOnTheCardOfItsKind) {
  for (const FaceExpression expression : kFaceExpressions) {
    const bool good =
        expression == FaceExpression::HAPPY || expression == FaceExpression::SURPRISED;
    EXPECT_EQ(CardOf(expression), good ? "UAC_CEPS" : "UAC_CENS") << UpperName(expression);
  }
  for (std::span<const EmotionShape> shapes : {PositiveShapes(), NegativeShapes()}) {
    for (const EmotionShape& shape : shapes) {
      EXPECT_EQ(CardOf(shape.expression) == "UAC_CEPS", shape.emotionType == EmotionType::POSITIVE);
      EXPECT_EQ(ShapeOf(std::string(shape.name) + "_7"), &shape);
    }
  }
  EXPECT_EQ(ShapeOf("HEART_7"), nullptr);
  EXPECT_EQ(ShapeOf("CUBE_HAPPY"), nullptr);
}

TEST(EmotionMachine, ACatchIsRecordedUnderItsEmotionOnTheCardOfItsKind) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  int attempts = 0;
  int successes = 0;
  for (const LoggedAnswer& answer : answers) {
    const auto expression = std::ranges::find(kFaceExpressions, answer.question, UpperName);
    ASSERT_NE(expression, kFaceExpressions.end()) << answer;
    EXPECT_EQ(answer.card, CardOf(*expression));
    attempts += answer.attempts;
    successes += answer.successes;
  }
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(successes, 1);
}

/// The machine opened, and its play button pressed for a first round.
class EmotionMachineRound : public testing::Test {
 protected:
  const Game& PressPlay() {
    drive::EnterActivity(driver, kSlug);
    const Game& game = drive::Play(driver, kSlug, false).Find<Game>();
    driver.Until([&] { return game.IsPlayScreenShown() && game.IsAsking(); }, "the play screen");
    driver.Tap(game.playButton);
    return game;
  }

  drive::AppDriver driver;
};

TEST_F(EmotionMachineRound, ANewRoundHasItsWholeTimeAfterThePilePassedTheMark) {
  const Game& game = PressPlay();
  driver.Until([&] { return game.gameRunning; }, "the round");
  // Left alone, the pile grows with each throw until it passes the mark, once some 50 figures fill
  // the pit; how each throw falls decides when, 10 to 15 minutes in.
  driver.Until([&] { return game.IsPlayScreenShown(); }, "the end of the round", 1200);
  EXPECT_LT(game.cooldown, 0);
  driver.Until([&] { return game.IsAsking(); }, "the play button");
  driver.Tap(game.playButton);
  driver.Until([&] { return game.gameRunning; }, "the next round");
  EXPECT_GT(game.cooldown, Game::kInitialCooldown - 1);
}

TEST_F(EmotionMachineRound, TheFiguresFallAllOverThePitEachWhereItsOwnDrawSendsIt) {
  const Game& game = PressPlay();
  // Where each figure is as it appears, before it lands and rolls.
  std::map<std::string, float> fallenAt;
  driver.Until(
      [&] {
        for (const Ref<kit::ClawPrize>& prize : game.robot->Prizes()) {
          fallenAt.try_emplace(prize->id, prize->object->LocalPosition().x);
        }
        return Count(fallenAt) == Game::kInitialEmotions;
      },
      "the first figures");
  std::set<int> columns;
  float left = 1;
  float right = -1;
  for (const auto& [id, x] : fallenAt) {
    columns.insert(static_cast<int>(std::round(x * 10)));
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // A cycle of a few drop points would stack them in a few columns.
  EXPECT_GE(Count(columns), 8);
  EXPECT_GT(right - left, 1.2f);
}

// The child presses the red button with the line on a figure; the one that comes under the line
// before the finger is lifted, as a neighbour that hops up, is not the one taken.
TEST_F(EmotionMachineRound, TheClawTakesTheFigureItsLineWasOnAsTheButtonWasPressed) {
  const Game& game = PressPlay();
  const kit::ClawMachine& machine = *game.robot;
  driver.Until(
      [&] {
        return game.gameRunning && game.IsAsking() && machine.Status() == kit::ClawStatus::Moving &&
               machine.Aimed();
      },
      "a figure under the claw");
  driver.Press(drive::Driver::PointOn(game.actionButton));
  driver.Step(2);
  const Ref<kit::ClawPrize> pressedOn = machine.Aimed();
  ASSERT_TRUE(pressedOn);
  ASSERT_EQ(game.aimedAtPress, pressedOn);
  // Another figure comes to stand just over it, in the line, held there.
  Ref<kit::ClawPrize> other;
  for (const Ref<kit::ClawPrize>& prize : machine.Prizes()) {
    if (prize != pressedOn) other = prize;
  }
  ASSERT_TRUE(other);
  other->body->isKinematic = true;
  const Vec3 over = pressedOn->object->Position() + Vec3(0, 0.45f, 0);
  other->object->SetPosition(Vec3(machine.claw->Position().x, over.y, over.z));
  driver.Wait(0.1f);
  ASSERT_EQ(machine.Aimed(), other);
  driver.Release();
  driver.Until([&] { return machine.Status() == kit::ClawStatus::Catched; }, "the catch");
  const Ref<kit::ClawPrize> caught = machine.grip->GetInChildren<kit::ClawPrize>(Search::All);
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->id, pressedOn->id);
}

/// Where the machine's camera shows a point, in its pixels.
Vec2 Shown(const Camera& camera, Vec3 point) {
  return Vec2(camera.WorldToScreen(point));
}

float Degrees(Vec2 a, Vec2 b) {
  return glm::degrees(
      std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// Every figure in the pit watches the claw come down: the pupils of its eyes slide over the whites
// towards it, as the child sees them; once the claw lets a figure go, they look at the child.
TEST_F(EmotionMachineRound, TheFiguresFollowTheClawWithTheirEyesAsItComesDown) {
  const Game& game = PressPlay();
  const kit::ClawMachine& machine = *game.robot;
  const Camera& camera = *game.camera->Get<Camera>();
  driver.Until(
      [&] {
        return game.gameRunning && game.IsAsking() && machine.Status() == kit::ClawStatus::Moving &&
               machine.Aimed();
      },
      "a figure under the claw");
  // Where each pupil shows against the middle of its eye, and how large the eye shows.
  struct Look {
    Vec2 eye;
    Vec2 pupil;
    float radius;
  };
  const auto look = [&](Object& pupil) {
    const Vec2 eye = Shown(camera, pupil.Position());
    const Bounds ball = *theme::DrawnBounds(*pupil.Parent());
    const Vec3 middle = ball.Center();
    const float across = glm::length(Shown(camera, {ball.max.x, middle.y, middle.z}) -
                                     Shown(camera, {ball.min.x, middle.y, middle.z}));
    return Look{eye, Shown(camera, theme::DrawnBounds(pupil)->Center()) - eye, across / 2};
  };
  const auto pupils = [&] {
    std::vector<Ref<Object>> found;
    for (const Ref<kit::ClawPrize>& prize : machine.Prizes()) {
      for (const char* side : {"pupil_left", "pupil_right"}) {
        const Ref<Object> pupil = prize->object->FindDeep(side);
        EXPECT_TRUE(pupil) << prize->id << " has no " << side;
        if (pupil) found.push_back(pupil);
      }
    }
    return found;
  };
  driver.Tap(game.actionButton);
  driver.Until([&] { return machine.Status() == kit::ClawStatus::Falling; }, "the claw going down");
  int looked = 0;
  float turned = 0;
  while (machine.Status() == kit::ClawStatus::Falling && !HasFailure()) {
    driver.Step();
    const Vec2 claw = Shown(camera, machine.grip->Position());
    for (const Ref<Object>& pupil : pupils()) {
      const Look seen = look(*pupil);
      // An eye right by the claw, seen from the front, looks along the wood at it.
      if (glm::length(claw - seen.eye) < 6 * seen.radius) continue;
      ++looked;
      turned += glm::length(seen.pupil) / seen.radius;
      const std::string& eye = pupil->Parent()->Parent()->name;
      EXPECT_GT(glm::length(seen.pupil), 0.15f * seen.radius) << eye;
      EXPECT_LT(Degrees(seen.pupil, claw - seen.eye), 25) << eye;
    }
  }
  ASSERT_GT(looked, 100);
  EXPECT_GT(turned / looked, 0.35f) << "the pupils came well off the middle";
  driver.Until([&] { return machine.Status() == kit::ClawStatus::GoingUp; }, "the figure let go");
  driver.Step(2);
  for (const Ref<Object>& pupil : pupils()) {
    const Look seen = look(*pupil);
    EXPECT_LT(glm::length(seen.pupil), 0.15f * seen.radius) << "looking out at the child";
  }
}

TEST(EmotionMachine, NothingMoreFallsOnceTheGameIsWon) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.CurrentLevel() == 1; }, "the last catch");
  const float clock = game.cooldown;
  const size_t figures = game.robot->Prizes().size();
  // The overlay shows for some seconds before the results.
  driver.Wait(4);
  EXPECT_EQ(game.cooldown, clock);
  EXPECT_EQ(game.robot->Prizes().size(), figures);
}

}  // namespace
}  // namespace brinko::emotion_machine
