/*
 * Paints in the filling game with a simulated finger and checks when the next button is offered,
 * when leaving the shape flashes an error, and how shapes and levels follow each other. The
 * covered share comes from `drawing_canvas.getEval()` and is compared with `min_per`. Tests that
 * need no painting call the shell's `FCompleted` directly to finish a shape.
 */
#include "games/shapes/shape_filling/shape_filling.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "tests/games/shapes/trace.h"
#include "tools/drive/play/roads.h"

namespace brinko::shapes {
namespace {

class ShapeFilling : public OpenShapeGame<ShapeFillLB, &ShapeFillLB::filler> {
 protected:
  void SetUp() override { Open("KIN_VIS_Shape_Filling", "the first shape"); }
  ShapeFillC& filler() const { return Drawer(); }
};

TEST_F(ShapeFilling, OffersNextOnlyWhenMoreThanTheShareIsCovered) {
  ShapeFillC& game = filler();
  Trace(driver, game, {{0.3f, 0.5f}, {0.7f, 0.5f}});
  // The share asked for is set to just what has been covered, before the finger lifts, so the
  // comparison meets two equal values and must refuse them.
  game.min_per = game.drawing_canvas.getEval();
  driver.Release();
  driver.Wait(0.1f);
  EXPECT_FALSE(game.IsNextShown()) << "covering exactly the share is not enough";

  Trace(driver, game, {{0.3f, 0.4f}, {0.7f, 0.4f}});
  driver.Release();
  driver.Wait(0.1f);
  EXPECT_TRUE(game.IsNextShown());
  EXPECT_TRUE(game.check_mark->object->IsActive());

  // Pressed while it is still growing, it ends the shape at once.
  driver.Tap(game.next_button->Get<NextButton>()->face);
  EXPECT_FALSE(game.IsNextShown());
  driver.Wait(1.1f);
  // The button stops counting as shown at the tap, while its object is only required to be
  // inactive after the wait.
  EXPECT_FALSE(game.next_button->IsActiveSelf());
  EXPECT_EQ(shell()->levels[0].wins, 1);
}

TEST_F(ShapeFilling, OnlyTheFirstSegmentOfEachRunOutsideTheShapeFlashes) {
  ShapeFillC& game = filler();
  // Into the paper's empty corner and along it for over a second.
  Trace(driver, game, {{0.5f, 0.5f}, {0.02f, 0.02f}});
  EXPECT_TRUE(game.on_error);
  std::vector<Vec2> corner;
  // The points move to and fro between x 0.02 and 0.029, all in the corner. `Trace` makes 1 + 69 *
  // 4 = 277 frames of them, and as the finger never lifts they continue the same run outside.
  for (int step = 0; step < 70; ++step)
    corner.emplace_back(0.02f + 0.001f * (step % 10), 0.02f);
  Trace(driver, game, corner);
  EXPECT_FALSE(game.on_error) << "the flash is over and the run outside goes on";
  Trace(driver, game, {{0.5f, 0.5f}, {0.98f, 0.02f}});
  EXPECT_TRUE(game.on_error) << "back inside and out again";
  driver.Release();
}

TEST_F(ShapeFilling, AShapePlayedAgainStartsWithNothingPainted) {
  ShapeFillC& game = filler();
  Trace(driver, game, {{0.3f, 0.5f}, {0.7f, 0.5f}});
  driver.Release();
  driver.Step();
  // Without paint here, the zero after the restart would prove nothing.
  ASSERT_GT(game.drawing_canvas.getEval(), 0);
  // The running state is popped before the pattern is started again.
  game.PopState();
  game.StartPattern(game.patterns.front(), [] {});
  EXPECT_EQ(game.drawing_canvas.getEval(), 0);
  Trace(driver, game, {{0.3f, 0.5f}, {0.7f, 0.5f}});
  EXPECT_GT(game.drawing_canvas.getEval(), 0) << "the mask is in force";
  driver.Release();
}

TEST_F(ShapeFilling, TheGameEndsAfterItsFourthLevelInPlaceOfRunningPastIt) {
  // Fifteen shapes lead to level index 3, the last of four; the sixteenth must end the game and
  // not move on to index 4.
  for (int shape = 0; shape < 15; ++shape)
    shell()->FCompleted();
  EXPECT_FALSE(shell()->IsFinished());
  EXPECT_EQ(shell()->currentLevel, 3);
  shell()->FCompleted();
  EXPECT_TRUE(shell()->IsFinished());
  EXPECT_TRUE(ChallengeController::Instance().finishChallenge);
  // Gives anything that runs after the end time to report an error.
  driver.Wait(6);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko::shapes
