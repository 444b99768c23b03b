/*
 * Plays an activity of three scripted turns through the real controller, level bar and overlay.
 * The fixture registers the activity and opens it, which runs Build. Each turn adds its name to
 * the shared list when it starts, so the list shows the order of play. The tests tell the current
 * turn to answer, end or fail, then wait for the runner to act before they look.
 */
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_track.h"
#include "challenges/kit/board.h"
#include "challenges/templates/runner/dynamic_challenge.h"
#include "tests/challenges/framework/challenge_fixture.h"

namespace brinko {
namespace {

/// A template that the test answers for, and that notes each turn it is given.
class Turn final : public ChallengeDynamic {
 public:
  // This turn's share of the right answers that its level asks for.
  int count = 0;
  // Points to the fixture's list. Build must set it before the turn starts, as Init writes through
  // it.
  std::vector<std::string>* turns = nullptr;

  void Init() override {
    // A turn that is started again is noted again, which is how a failed "a" shows up twice.
    turns->push_back(object->name);
    asking = true;
  }
  int GetTotalOptions() override { return count; }

  // The turn's name serves as the option's name, so the recorded results can be told apart by
  // turn.
  void Answer(bool right) const { Report(right, {"UAC_TWO", object->name}); }
  void End() { Finish(); }
  void Fail() { PushBack(); }
};

class RunnerTest : public ChallengeTest {
 protected:
  static constexpr const char* kSlug = "MUS_Three_Turns";

  /// Three turns, "a", "b" and "c", which answer 2, 1 and 3 times; levels end after the second
  /// and the third.
  RunnerTest() {
    // The build callback holds this fixture, so the scene must be built while the fixture lives.
    Activities::Register({.slug = kSlug,
                          .icon = "default",
                          .title = "ui_results_time",
                          .scene = "Three_Turns",
                          .build = [this](Scene& scene) { Build(scene); },
                          .cards = OneCard("TWO", 1)});
    HubAccessActivities::OpenActivity(Activities::Find(kSlug)->Info());
    // Opening takes some frames. Waiting for the first name means that each test begins with "a"
    // in play.
    driver.Until([this] { return turns.size() == 1; }, "the first turn");
  }

  void Build(Scene& scene) {
    const kit::Board board(scene, theme::Backdrop::Meadow);
    board.Add<DynamicChallenge>();
    // The boxes are added in playing order, and the flag marks where a level closes: "a" and "b"
    // make the first level, "c" the second.
    for (const auto& [name, count, ends] :
         {std::tuple{"a", 2, false}, std::tuple{"b", 1, true}, std::tuple{"c", 3, true}}) {
      Turn& turn = theme::AddBox(board.area, name).Add<Turn>();
      turn.count = count;
      turn.levelEnd = ends;
      turn.turns = &turns;
    }
  }

  // Looked up anew at each call, because the runner moves on between waits and an earlier
  // reference would be to a past turn.
  Turn& Current() const { return *FindComponent<DynamicChallenge>()->Current().As<Turn>(); }
  static LevelBarChallenge& Bar() { return *ChallengeController::Instance().leverBar; }
  static bool OverlayShown() { return static_cast<bool>(FindComponent<ChallengeLevelCompleted>()); }

  std::vector<std::string> turns;
};

TEST_F(RunnerTest, PlaysInTreeOrderAndCelebratesEachLevelEnd) {
  const Levels& levels = Bar().infoLevels;
  ASSERT_EQ(levels.Count(), 2);
  // The target is the sum over the level's turns: 2 for "a" and 1 for "b" make 3. The second level
  // has the 3 of "c" alone.
  EXPECT_EQ(levels[0].timesToWin, 3);
  EXPECT_EQ(levels[1].timesToWin, 3);

  // "a" does not close a level, so the runner goes straight on to "b" without the overlay.
  Current().End();
  driver.Wait(1);
  EXPECT_EQ(turns, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(OverlayShown());

  Current().End();
  driver.Wait(1);
  EXPECT_TRUE(OverlayShown());
  // The next turn has to wait while the overlay is up, so "c" has not been noted yet.
  EXPECT_EQ(turns.size(), 2U);
  driver.Until([&] { return turns.size() == 3; }, "the second level");
  EXPECT_FALSE(OverlayShown());
  // Only the end of the last level finishes the challenge, not that of the first.
  EXPECT_FALSE(ChallengeController::Instance().finishChallenge);

  Current().End();
  driver.Wait(1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(ChallengeController::Instance().finishChallenge);
}

TEST_F(RunnerTest, AWrongAnswerIsRecordedAndAFailedTurnGoesLastInItsLevelWithoutItsProgress) {
  // The fill before any answer is the yardstick, so the test does not assume that an unfilled bar
  // reads zero.
  const float empty = Bar().track->Fill();
  Current().Answer(false);
  driver.Wait(1);
  EXPECT_FLOAT_EQ(Bar().track->Fill(), empty);
  Current().Answer(true);
  Current().Answer(true);
  driver.Wait(1);
  EXPECT_GT(Bar().track->Fill(), empty);

  Current().Fail();
  driver.Wait(1);
  // Failing takes back both right answers, as "a" will be played again from the start.
  EXPECT_FLOAT_EQ(Bar().track->Fill(), empty);
  // This ends "b", which has moved up to first place.
  Current().End();
  driver.Wait(1);
  // The level still ends at its second place, where "a" stands now.
  EXPECT_EQ(turns, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_FALSE(OverlayShown());
  Current().End();
  driver.Wait(1);
  EXPECT_TRUE(OverlayShown());

  // "a" was tried three times and right twice; the others answered nothing.
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(Count(cards), 1);
  ASSERT_EQ(Count(cards[0].options), 1);
  EXPECT_EQ(cards[0].options[0].name, "a");
  // The record keeps all answers given before the failure, although the bar lost their progress.
  // The second run of "a" adds none, since it ends without answering.
  EXPECT_EQ(cards[0].options[0].attempts, 3);
  EXPECT_EQ(cards[0].options[0].success, 2);
}

}  // namespace
}  // namespace brinko
