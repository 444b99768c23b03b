/*
 * Checks the claw game from its question tables up to what is caught, seen and logged. The table
 * test needs no app; the rest enter the activity, find the running game and let a player act until
 * a condition on that game holds. Where balls are measured, the tests first give them time to
 * settle, since positions and name plates mean little while they move. Answers are read from the
 * shared log, so a test that plays past earlier questions notes its length first.
 */
#include "games/space_time/days_claw/days_claw.h"

#include <gmock/gmock.h>

#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/screen.h"
#include "platform/text/text_3d.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Orientation_Before_After_2;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_VIS_Orientation_Before_After_2";

TEST(DaysClaw, EveryQuestionOffersItsDayAmongFourAndTakesTheCardOfItsKind) {
  // Indexed by the level of the question, so the order here must follow levels 0, 1 and 2.
  const std::string_view cards[] = {"UAC_OTNS_IDS", "UAC_OTNS_ANT", "UAC_OTNS_DES"};
  for (const int level : {0, 1, 2}) {
    EXPECT_GE(std::ranges::count(DayQuestions(), level, &DayData::level), 2) << level;
  }
  for (const DayData& question : DayQuestions()) {
    const std::vector<DayCode> offer = Offer(question.id);
    EXPECT_EQ(offer.size(), 4u);
    // A count of exactly one rules out both a missing right answer and the right day offered
    // twice.
    EXPECT_EQ(std::ranges::count(offer, question.id), 1) << question.idUnique;
    EXPECT_EQ(CardOfQuestion(question), cards[question.level]) << question.idUnique;
  }
  // The others are the first of the list, not drawn.
  EXPECT_EQ(Offer(DayCode::VI), (std::vector{DayCode::VI, DayCode::LU, DayCode::MA, DayCode::MI}));
}

TEST(DaysClaw, TheBallsLieSideBySideOnThePitsFloorEachInItsDaysColour) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking(); }, "the first question");
  // Asking can begin while the balls still move, and the height and spacing checks below are for
  // balls at rest.
  driver.Wait(1.5f);
  std::vector<float> xs;
  for (const Ref<kit::ClawPrize>& ball : game.clawManager->Prizes()) {
    const Vec3 at = ball->object->LocalPosition();
    EXPECT_LT(at.y, 0.8f) << ball->id;
    xs.push_back(at.x);
    // A ball carries the name of its day as its id, so the search compares names to get back to
    // the day whose colour is expected.
    const DayCode day = *std::ranges::find(BallDays(), ball->id, NameOf);
    for (Object* part : ball->object->Subtree()) {
      if (part->name != "skin") continue;
      for (const Ref<Renderer>& renderer : part->GetAllInChildren<Renderer>(Search::All))
        EXPECT_EQ(renderer->GetMaterial(0)->color, ColorOf(day)) << ball->id;
    }
  }
  // Stops the test here on a wrong count, as the first and last elements are read next.
  ASSERT_EQ(xs.size(), 4u);
  // Once sorted by x, neighbours in the list are neighbours in the pit, so comparing each with the
  // one before it covers the closest pairs.
  std::ranges::sort(xs);
  // From wall to wall, a ball's width at least between two.
  EXPECT_LT(xs.front(), -0.5f);
  EXPECT_GT(xs.back(), 0.5f);
  for (size_t i = 1; i < xs.size(); ++i)
    EXPECT_GT(xs[i] - xs[i - 1], 0.45f);
  // No two days share a colour.
  for (const DayCode a : BallDays()) {
    for (const DayCode b : BallDays()) {
      if (a != b) EXPECT_NE(ColorOf(a), ColorOf(b)) << NameOf(a) << NameOf(b);
    }
  }
}

/// Where a ball's name plate and its name show in the machine's view, from 0 to 1 across it.
Rect NameSeen(const Camera& camera, const kit::ClawPrize& ball) {
  // The plate and the lettering are measured together, so the result covers a name even where it
  // is wider than its plate.
  std::vector<Ref<Renderer>> parts = ball.object->FindDeep("plate")->GetAllInChildren<Renderer>();
  parts.emplace_back(*ball.faces.at(0));
  // Starts inside out, so the first corner seen replaces both limits.
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const Ref<Renderer>& part : parts) {
    const Bounds bounds = part->WorldBounds();
    // The three bits of the number pick the larger or smaller x, y and z: corner 5 is binary 101,
    // so it takes max x, min y and max z. All eight are projected because which of them lies
    // outermost depends on the camera's angle.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec2 seen(camera.WorldToViewport({corner & 1 ? bounds.max.x : bounds.min.x,
                                              corner & 2 ? bounds.max.y : bounds.min.y,
                                              corner & 4 ? bounds.max.z : bounds.min.z}));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  return {low, high - low};
}

// Balls that come to rest against each other, as the inner two of each board do, each keep their
// name on their own plate: no name lies over another's, "miércoles" half under "martes".
TEST(DaysClaw, NoNameLiesOverAnothersWhileTheBallsRest) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, kSlug);
    drive::Play play(driver, kSlug, false);
    const Game& game = play.Find<Game>();
    const kit::ClawMachine& machine = *game.clawManager;
    int rests = 0;
    for (int question = 0; question < 4; ++question) {
      drive::PlayUntil(
          play, [&] { return game.IsAsking() && machine.Status() == kit::ClawStatus::Moving; },
          "a question");
      const Camera& camera = *machine.object->Parent()->Parent()->Find("Camera")->Get<Camera>();
      // Six looks half a second apart for each of four questions make 24 looks per screen. They
      // are spread out because the balls need not be at rest at the first one.
      for (int look = 0; look < 6; ++look) {
        driver.Wait(0.5f);
        const std::vector<Ref<kit::ClawPrize>> balls = machine.Prizes();
        // A look counts once no ball is kinematic and none moves faster than 0.05; otherwise names
        // may cross in passing.
        if (std::ranges::any_of(balls, [](const Ref<kit::ClawPrize>& ball) {
              return ball->body->isKinematic || glm::length(ball->body->velocity) > 0.05f;
            })) {
          continue;
        }
        ++rests;
        for (size_t a = 0; a < balls.size(); ++a) {
          // Starting after a takes each pair once: four balls give six pairs.
          for (size_t b = a + 1; b < balls.size(); ++b) {
            EXPECT_FALSE(NameSeen(camera, *balls[a]).Overlaps(NameSeen(camera, *balls[b])))
                << balls[a]->id << " and " << balls[b]->id << " at "
                << balls[a]->object->LocalPosition().x << " and "
                << balls[b]->object->LocalPosition().x;
          }
        }
      }
      // Copied before playing on, because the game's current question changes under the condition
      // below.
      const DayCode asked = game.current.id;
      // Either sign is enough: asking may have stopped after the catch, or the next question may
      // already be up when the condition is looked at.
      drive::PlayUntil(
          play, [&] { return !game.IsAsking() || game.current.id != asked; }, "a right catch");
    }
    // Guards against an empty pass: if the balls were moving at each look, no names would have
    // been compared at all.
    EXPECT_GE(rests, 8) << "the balls came to rest";
  }
}

/// Plays in a language up to the first question before a day, and answers it.
std::vector<LoggedAnswer> BeforeAnswered(const std::string& language) {
  drive::AppDriver driver({.language = language});
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "before");
  const size_t before = drive::LoggedAnswers().size();
  drive::PlayUntil(play, [&] { return drive::LoggedAnswers().size() > before; }, "a catch");
  return drive::LoggedAnswers();
}

TEST(DaysClaw, ADayBeforeAnotherIsRecordedOnTheBeforeCardInEveryLanguage) {
  for (const std::string language : {"ES", "EN", "PT"}) {
    EXPECT_EQ(BeforeAnswered(language).back().card, "UAC_OTNS_ANT") << language;
  }
}

TEST(DaysClaw, AWrongCatchIsRecordedUnderTheBallCaughtOnTheCardOfTheQuestion) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const std::string asked = NameOf(game.current.id);
  ASSERT_EQ(answers.size(), 2u);
  // The log's order is not relied on: whichever entry does not name the asked day is taken as the
  // wrong one.
  const LoggedAnswer& wrong = answers[0].question == asked ? answers[1] : answers[0];
  EXPECT_NE(wrong.question, asked);
  // The question is copied from the entry itself, so this line checks the card and the two counts,
  // and the line above checks the question. A miss has a last count of 0, the right catch 1.
  EXPECT_EQ(wrong, (LoggedAnswer{"UAC_OTNS_IDS", wrong.question, 1, 0}));
  EXPECT_THAT(answers, testing::Contains(LoggedAnswer{"UAC_OTNS_IDS", asked, 1, 1}));
}

TEST(DaysClaw, ARightCatchCountsOnceTillTheNextQuestion) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> first = drive::AnswerOnce(play);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (LoggedAnswer{"UAC_OTNS_IDS", NameOf(game.current.id), 1, 1}));
  // The first right catch of a level locks the board as well: the claw takes no more until the
  // next question is asked.
  EXPECT_FALSE(game.IsAsking());
  // The driver must refuse the tap by throwing, which shows the button cannot be reached while the
  // board is locked.
  EXPECT_THROW(driver.Tap(game.clawButton), drive::DriveError);
  const DayCode asked = game.current.id;
  // Waits without playing, so the log compared at the end could grow only if the catch were
  // counted again.
  driver.Until([&] { return game.IsAsking(); }, "the next question", 30);
  EXPECT_NE(game.current.id, asked);
  EXPECT_EQ(drive::LoggedAnswers(), first);
}

}  // namespace
}  // namespace brinko::space_time
