/*
 * Plays the drawing game with a simulated finger and checks its number guide, its judging of
 * strokes and the change to the next drawing. The fixture opens the game and waits until the
 * drawer has an `eval`, whose `s` counts the accepted strokes and so is also the index of the
 * stroke to draw next. `state()` equals `eval` while strokes are judged and differs from it while
 * an error shows. A trace leaves the finger down until the test calls `Release`.
 */
#include "games/shapes/shape_drawing/shape_drawing.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "tests/games/shapes/trace.h"
#include "tools/drive/play/roads.h"

namespace brinko::shapes {
namespace {

class ShapeDrawing : public OpenShapeGame<ShapeDrawLB, &ShapeDrawLB::drawer> {
 protected:
  void SetUp() override { Open("KIN_VIS_Shape_Drawing", "the first drawing"); }
  ShapeDrawC& drawer() const { return Drawer(); }
};

TEST_F(ShapeDrawing, NumbersEachStrokeStartAndTheEndWhichTakesTheFirstOnesPlaceAtTheLastStroke) {
  ShapeDrawC& game = drawer();
  const int strokes = Count(game.points);
  // Each stroke has a number at its start and one more stands at the end: 3 strokes give the
  // numbers 1 to 4, and entry `strokes` is the end.
  ASSERT_EQ(Count(game.guide_numbers), strokes + 1);
  for (int entry = 0; entry <= strokes; ++entry) {
    EXPECT_EQ(game.guide_numbers[entry]->Get<Label>()->text.Utf8(), fmt::format("{}", entry + 1));
  }
  EXPECT_FALSE(game.guide_points[strokes]->IsActiveSelf());

  // All but the last stroke, without lifting the finger between them.
  Stroke path;
  for (int s = 0; s + 1 < strokes; ++s) {
    for (const Vec2& point : game.points[s]) {
      // A stroke may begin on the point where the one before it ended; the shared point goes in
      // once, so the joined path does not rest there.
      if (path.empty() || path.back() != point) path.push_back(point);
    }
  }
  Trace(driver, game, path);
  // With 4 strokes, 3 are accepted by now and `s` is 3, the index of the last one.
  ASSERT_EQ(game.eval->s, strokes - 1);
  EXPECT_FALSE(game.guide_points[0]->IsActiveSelf());
  EXPECT_TRUE(game.guide_points[strokes]->IsActiveSelf());

  // Lifting on the point where the next stroke begins is no mistake.
  driver.Release();
  driver.Step(2);
  EXPECT_EQ(game.state(), game.eval);
  EXPECT_EQ(game.eval->s, strokes - 1);

  Trace(driver, game, game.points.back());
  driver.Release();
  driver.Step();
  // The win is counted only after a delay, so one frame after the last stroke the shell must still
  // have none.
  EXPECT_EQ(shell()->finished, 0) << "the drawing shows as done for a moment";
  driver.Wait(1.6f);
  EXPECT_EQ(shell()->finished, 1);
  EXPECT_TRUE(drawer().eval);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(ShapeDrawing, AWrongStrokeFlashesAndGoesButTheAcceptedOnesStay) {
  ShapeDrawC& game = drawer();
  Trace(driver, game, game.points[0]);
  driver.Release();
  driver.Step(2);
  ASSERT_EQ(game.eval->s, 1);
  const auto painted = [&] {
    // Any alpha above zero counts as paint, whatever the colour.
    return std::ranges::count_if(game.f_pixels, [](Pixel p) { return p.a > 0; });
  };
  const long accepted = painted();
  EXPECT_GT(accepted, 0);

  const Vec2 start = game.points[1].front();
  // The stroke starts where it should but runs to the point mirrored through the middle of the
  // sheet: from (0.3, 0.2) it would go to (0.7, 0.8).
  Trace(driver, game, {start, Vec2(1) - start});
  driver.Release();
  driver.Step();
  EXPECT_NE(game.state(), game.eval) << "the error shows";
  EXPECT_EQ(game.drawing_over->color, game.wrong_color);
  driver.Wait(1.6f);
  EXPECT_EQ(game.state(), game.eval);
  EXPECT_EQ(game.drawing_over->color, game.normal_color);
  EXPECT_EQ(game.eval->s, 1) << "the same stroke is drawn again";
  // An equal count of painted pixels shows both that the wrong line is gone and that the first
  // stroke was not wiped along with it.
  EXPECT_EQ(painted(), accepted);
}

TEST_F(ShapeDrawing, EveryDrawingCanFollowTheLastTheOneAtTheEndOfTheListToo) {
  std::set<int> shown;
  for (int drawing = 0; drawing < 80; ++drawing) {
    // The drawing shown at the start is not recorded, so it too has to come up again after another
    // one for the set to be full.
    shell()->FCompleted();
    shown.insert(shell()->current);
  }
  EXPECT_EQ(Count(shown), Count(drawer().patterns));
}

/// The dot that a child puts a finger on for guide entry `entry`: the shown dot nearest to the
/// shown number. It must be the number's own dot, or the child is sent to another one.
Vec2 DotBesideNumber(const ShapeDrawC& game, int entry) {
  const Vec2 number = MeasureElement(*game.guide_numbers[entry]).screen.Center();
  // Stays -1 when no dot is shown; the check below then fails and names dot 0.
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (int k = 0; k < Count(game.guide_points); ++k) {
    if (!game.guide_points[k]->IsActive()) continue;
    const float d = glm::distance(number, MeasureElement(*game.guide_points[k]).screen.Center());
    if (d < best) {
      best = d;
      nearest = k;
    }
  }
  // `EXPECT`, since gtest's `ASSERT` macros cannot be used in a function that returns a value.
  // After a failure the entry's own dot is still returned and the test goes on.
  EXPECT_EQ(nearest, entry) << "the number " << entry + 1 << " stands nearest to dot "
                            << nearest + 1;
  return MeasureElement(*game.guide_points[entry]).screen.Center();
}

/// A finger at a child's pace, about 12 pixels a frame, through pixels.
std::vector<Vec2> AtAChildsPace(const std::vector<Vec2>& pixels) {
  // `pixels` must hold at least one point.
  std::vector<Vec2> path{pixels.front()};
  for (size_t k = 1; k < pixels.size(); ++k) {
    // The division is cut to a whole number: 30 pixels give 2 steps of 15. Below 12 pixels it
    // gives 0, and without the minimum of 1 the point would be left out of the path.
    const int steps = std::max(1, static_cast<int>(glm::distance(pixels[k - 1], pixels[k]) / 12));
    for (int step = 1; step <= steps; ++step)
      path.push_back(Lerp(pixels[k - 1], pixels[k], static_cast<float>(step) / steps));
  }
  return path;
}

TEST_F(ShapeDrawing, AChildFinishesEveryDrawingFromNumberToNumberLiftingAtEachDot) {
  std::set<std::string> finished;
  const int drawings = Count(drawer().patterns);
  // Drawings may repeat, so rounds go on until each name has been finished, with 80 as the bound
  // that keeps a drawing that never comes from hanging the test.
  for (int round = 0; round < 80 && Count(finished) < drawings; ++round) {
    ShapeDrawC& game = drawer();
    ASSERT_TRUE(game.eval);
    const std::string name = game.patterns[shell()->current].pattern;
    SCOPED_TRACE(name);
    const Rect sheet = MeasureElement(*game.object).screen;
    const int strokes = Count(game.points);
    for (int s = 0; s < strokes; ++s) {
      SCOPED_TRACE(fmt::format("from {} to {}", s + 1, s + 2));
      // From the dot of one number through the stroke's bends to the dot of the next.
      std::vector<Vec2> pixels{DotBesideNumber(game, s)};
      const Stroke& stroke = game.points[s];
      // The first and last points are left out because the measured dots stand in for them.
      // Writing `k + 1 < size` also keeps the unsigned count from wrapping on an empty stroke.
      for (size_t k = 1; k + 1 < stroke.size(); ++k)
        pixels.push_back(sheet.min + stroke[k] * sheet.size);
      pixels.push_back(DotBesideNumber(game, s + 1));
      driver.Trace(AtAChildsPace(pixels));
      driver.Release();
      driver.Step(2);
      // The last stroke ends the drawing and `eval` with it, so these checks hold only for the
      // strokes before it.
      if (s + 1 < strokes) {
        ASSERT_EQ(game.state(), game.eval) << "the stroke is taken for a mistake";
        ASSERT_EQ(game.eval->s, s + 1) << "the stroke is not taken";
      }
      // The line that stays reaches the dot it went to, and does not stop short of it.
      const Vec2 dot = stroke.back();
      // Canvas units become a pixel index, row by row: on a sheet of 200 by 100 the dot (0.25,
      // 0.5) is x 50, y 50 and index 50 * 200 + 50 = 10050. Both coordinates must be below 1 to
      // stay within the row and the array.
      const auto x = static_cast<size_t>(dot.x * static_cast<float>(game.w));
      const auto y = static_cast<size_t>(dot.y * static_cast<float>(game.h));
      EXPECT_GT(game.f_pixels[y * game.w + x].a, 0) << "the line stops short of the dot";
    }
    ASSERT_FALSE(game.eval) << "the drawing is not taken as done";
    finished.insert(name);
    // `eval` is null between drawings; the next round may read points and dots only once it is set
    // again.
    driver.Until([this] { return drawer().eval != nullptr; }, "the next drawing");
  }
  EXPECT_EQ(Count(finished), drawings);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko::shapes
