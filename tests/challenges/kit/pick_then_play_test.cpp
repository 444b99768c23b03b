/*
 * Follows a pick from the grid to its play and back, with a fake grid and a fake game that record
 * what they are told. A test deals the options, calls the stored callback as a tap would, and lets
 * the driver's clock run. The callback enters Picked, which says the option through the grid and
 * later calls PlayPicked. The exit button leads to BackToPick and shows the grid again. The waits
 * are chosen to fall on either side of the moment the play is due.
 */
#include "challenges/kit/pick_then_play.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "platform/scene/object.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A grid whose voice lasts half a second, and which keeps what it was told.
class Grid final : public PickGrid {
 public:
  // Keeps the callback instead of building buttons, so a test can pick an option by calling onPick
  // with its name.
  void DealPicks(const Picks& picks, std::function<void(const std::string&)> pick) override {
    dealt = picks.options;
    onPick = std::move(pick);
  }
  void ShowPicks(bool show) override { shown = show; }
  // The returned length is what the play is timed by. The clip is ignored, which is why the game
  // can pass a null one.
  float SayPick(const std::string& option, Asset<AudioClip> /*clip*/) override {
    said.push_back(option);
    return 0.5f;
  }

  std::vector<std::string> dealt;
  std::function<void(const std::string&)> onPick;
  std::vector<std::string> said;
  bool shown = true;
};

// Owns its grid, so the callback stored there can capture this: both go away together.
class Game final : public PickThenPlay {
 public:
  void Deal(Repick repick) {
    grid.DealPicks({.options = {"A", "E", "I"}}, [this, repick](const std::string& option) {
      Picked(grid, option, nullptr, repick);
    });
  }
  // A braced list of named fields, as in the later tests, can only become a Step, so it selects
  // this overload.
  void Deal(const Step& step) {
    grid.DealPicks({.options = {"A", "E", "I"}}, [this, step](const std::string& option) {
      Picked(grid, option, nullptr, step);
    });
  }
  void PlayPicked(const std::string& option) override { played.push_back(option); }
  void BackToPick() override { ++backs; }

  Grid grid;
  std::vector<std::string> played;
  int backs = 0;
};

/// The framework's exit button, as the child presses it.
void Exit(drive::Driver& driver) {
  // The button is shown first so that the tap has something to hit.
  ChallengeController::ShowButtonsExit(true);
  driver.Tap("ButtonExitChallenge");
}

TEST(PickThenPlay, PlaysThePickAfterItsVoiceAndTheExitGoesBackToTheGrid) {
  drive::Driver driver;
  Game& game = Object::Create("Game").Add<Game>();
  game.Deal(PickThenPlay::Repick::Replaces);
  game.grid.onPick("A");
  EXPECT_TRUE(game.IsPicking());
  // The voice takes 0.5 s and the pause after it 1 s, so the play is due at 1.5 s: not yet at 1.2,
  // done at 1.7.
  driver.Wait(1.2f);
  EXPECT_THAT(game.played, IsEmpty()) << "the voice and a second after it";
  driver.Wait(0.5f);
  EXPECT_THAT(game.played, ElementsAre("A"));
  EXPECT_FALSE(game.IsPicking());
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_FALSE(game.grid.shown);

  Exit(driver);
  EXPECT_EQ(game.backs, 1);
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_TRUE(game.grid.shown);
  game.object->Destroy();
}

TEST(PickThenPlay, ASecondPickWhileTheFirstIsSaidReplacesItOrIsIgnored) {
  for (const auto [repick, kept] : {std::pair{PickThenPlay::Repick::Replaces, "E"},
                                    std::pair{PickThenPlay::Repick::Ignored, "A"}}) {
    drive::Driver driver;
    Game& game = Object::Create("Game").Add<Game>();
    game.Deal(repick);
    game.grid.onPick("A");
    driver.Wait(0.3f);
    game.grid.onPick("E");
    // Long enough for either case, even when the pick made at 0.3 s starts the timing over.
    driver.Wait(3);
    EXPECT_THAT(game.played, ElementsAre(kept));
    // An ignored pick is not said either, so the voice is heard once instead of twice.
    EXPECT_EQ(game.grid.said.size(), repick == PickThenPlay::Repick::Replaces ? 2u : 1u);
    Exit(driver);
    game.object->Destroy();
  }
}

TEST(PickThenPlay, AStepTimesThePlayFromThePickOrFromTheEndOfTheVoice) {
  struct Case {
    PickThenPlay::Step step;
    /// The voice lasts half a second.
    float notYet;
    float played;
  };
  // The first play is due at 0.5 + 0.5 = 1.0 s, between 0.9 and 1.1. Counted from the pick, the
  // second is due at 0.5 s and the third at 0.2 s, before the voice has ended.
  for (const Case& each :
       {Case{{.pause = 0.5f}, 0.9f, 1.1f}, Case{{.pause = 0.5f, .fromPick = true}, 0.4f, 0.6f},
        Case{{.pause = 0.2f, .fromPick = true, .opensAtPick = true}, 0.1f, 0.3f}}) {
    drive::Driver driver;
    Game& game = Object::Create("Game").Add<Game>();
    game.Deal(each.step);
    game.grid.onPick("E");
    // Read before any time passes: opensAtPick alone makes the game count as playing while
    // PlayPicked is still to come.
    EXPECT_EQ(game.IsPlaying(), each.step.opensAtPick);
    driver.Wait(each.notYet);
    EXPECT_THAT(game.played, IsEmpty()) << each.notYet;
    driver.Wait(each.played - each.notYet);
    EXPECT_THAT(game.played, ElementsAre("E")) << each.played;
    EXPECT_FALSE(game.grid.shown);
    Exit(driver);
    game.object->Destroy();
  }
}

TEST(PickThenPlay, AStepOfNoPausePlaysInTheFrameOfThePick) {
  drive::Driver driver;
  Game& game = Object::Create("Game").Add<Game>();
  game.Deal({.pause = 0, .fromPick = true, .opensAtPick = true});
  game.grid.onPick("I");
  // The driver has not stepped since the pick, so the play must have been called from within
  // onPick itself.
  EXPECT_THAT(game.played, ElementsAre("I"));
  EXPECT_FALSE(game.IsPicking());
  EXPECT_FALSE(game.grid.shown);
  Exit(driver);
  EXPECT_EQ(game.backs, 1);
  EXPECT_TRUE(game.grid.shown);
  game.object->Destroy();
}

TEST(PickThenPlay, APlayOpenedAtThePickIsLeftForTheGridBeforeItStarts) {
  drive::Driver driver;
  Game& game = Object::Create("Game").Add<Game>();
  game.Deal({.repick = PickThenPlay::Repick::Ignored, .opensAtPick = true, .hidesAtPick = true});
  game.grid.onPick("A");
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_FALSE(game.grid.shown) << "hidden at the pick";
  game.grid.onPick("I");
  driver.Wait(0.3f);

  Exit(driver);
  EXPECT_EQ(game.backs, 1);
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_FALSE(game.IsPicking());
  EXPECT_TRUE(game.grid.shown);
  // Waits well past the moment the play would have come, to show that the exit cancelled it and
  // did not merely delay it.
  driver.Wait(3);
  EXPECT_THAT(game.played, IsEmpty()) << "the pick left before its play is not played";
  EXPECT_THAT(game.grid.said, ElementsAre("A")) << "the second pick was ignored";

  // The earlier pick no longer blocks new ones after the exit, although this step ignores a second
  // pick.
  game.grid.onPick("E");
  driver.Wait(2);
  EXPECT_THAT(game.played, ElementsAre("E"));
  game.object->Destroy();
}

}  // namespace
}  // namespace brinko::kit
