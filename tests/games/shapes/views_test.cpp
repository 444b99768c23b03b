/*
 * Opens each painting view in its own scene, paints it with a simulated finger and checks its
 * progress and what follows once it is done. `Cover` sweeps an area in rows and asks between rows
 * whether to stop, so a view that moves on by itself is not painted over again. The views count
 * finished pictures in `done`, and the waits after that let the next one appear.
 */
#include <gmock/gmock.h>

#include <functional>

#include "games/shapes/colour_by_region.h"
#include "games/shapes/painting.h"
#include "platform/scene/find.h"
#include "tools/drive/app_driver.h"

namespace brinko::shapes {
namespace {

/// Strokes across a rectangle of the screen, row by row, each a point a frame, until `done`.
void Cover(
    drive::Driver& driver, const Rect& screen, float step,
    const std::function<bool()>& done = [] { return false; }) {
  // Rows lie in the middle of their bands: a step of 0.3 gives y 0.15, 0.45 and 0.75. `done` is
  // asked only between rows, so a row once begun is drawn to its end.
  for (float y = step / 2; y < 1 && !done(); y += step) {
    std::vector<Vec2> row;
    for (float x = 0.02f; x <= 0.98f; x += 0.03f)
      row.push_back(screen.min + Vec2(x, y) * screen.size);
    driver.Trace(row);
    driver.Release();
  }
}

class Views : public testing::Test {
 protected:
  template <class View>
  View& Open(std::string_view scene) {
    driver.LoadScene(scene);
    // The view gets half a second to start before a test reads or paints it.
    driver.Wait(0.5f);
    return *FindComponent<View>();
  }
  drive::AppDriver driver;
};

TEST_F(Views, ColourByRegionPaintsOnlyAfterTheRightColourAndThenMovesOn) {
  auto& game = Open<ColourByRegion>("ColourByRegion");
  const Rect region = MeasureElement(*game.view->object).screen;
  Cover(driver, region, 0.3f);
  EXPECT_EQ(game.view->GetProgress(), 0) << "no colour is chosen yet";

  // A reference to the palette's own list, not a copy; the button must be taken from it before the
  // right colour empties the list.
  const auto& wrong = game.palette->incorrect_buttons;
  ASSERT_FALSE(wrong.empty());
  driver.Tap(wrong.front()->object);
  EXPECT_FALSE(game.colourChosen);
  driver.Tap(game.palette->correct_button->object);
  driver.Wait(0.2f);
  EXPECT_TRUE(game.colourChosen);
  EXPECT_EQ(Count(game.palette->incorrect_buttons), 0);

  // Stopping at the first finished picture matters, as further rows could put paint on the next
  // one and spoil the zero progress checked below.
  Cover(driver, region, 0.05f, [&] { return game.done > 0; });
  EXPECT_EQ(game.done, 1);
  EXPECT_FLOAT_EQ(game.bar->targetAmount, 100);
  driver.Wait(2.5f);
  EXPECT_EQ(game.current, 1) << "the next picture";
  EXPECT_EQ(game.view->GetProgress(), 0);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST_F(Views, ColouringInFillsTheShapeOnceEnoughIsCovered) {
  auto& view = Open<ColourInView>("ColourIn");
  const Rect sheet = MeasureElement(*view.colouring->object).screen;
  // Outside the shape nothing counts.
  driver.Trace(std::vector<Vec2>{sheet.min + Vec2(2), sheet.min + Vec2(20, 2)});
  driver.Release();
  EXPECT_EQ(view.colouring->GetProgress(), 0);
  Cover(driver, sheet, 0.06f, [&] { return view.done > 0; });
  EXPECT_EQ(view.done, 1);
  // Further strokes must not change a finished shape while it is still shown.
  EXPECT_TRUE(view.colouring->locked);
  driver.Wait(1.5f);
  EXPECT_EQ(view.current, 1);
  EXPECT_EQ(view.colouring->GetProgress(), 0);
}

TEST_F(Views, ScratchingTheCoverOffShowsThePicture) {
  auto& view = Open<ScratchView>("Scratch");
  const Rect cover = MeasureElement(*view.cover->object).screen;
  Cover(driver, cover, 0.05f, [&] { return view.done > 0; });
  // The filling percentage is printed on failure, to show how far the scratching got.
  EXPECT_EQ(view.done, 1) << view.cover->GetFillingPercent();
  EXPECT_FALSE(view.cover->object->IsActiveSelf());
  driver.Wait(2);
  // The same cover object is used again: it is hidden when done, then comes back unscratched.
  EXPECT_TRUE(view.cover->object->IsActiveSelf());
  EXPECT_EQ(view.cover->GetFillingPercent(), 0) << "a new cover";
}

TEST_F(Views, PaintingUndoesAndRedoesAStroke) {
  auto& view = Open<PaintingView>("Painting");
  const auto painted = [&] {
    return std::ranges::count_if(view.drawer->drawingCanvas.pixels,
                                 [](Pixel p) { return p.a > 0; });
  };
  const Rect sheet = MeasureElement(*view.drawer->object).screen;
  driver.Trace(std::vector<Vec2>{sheet.min + sheet.size * 0.3f, sheet.min + sheet.size * 0.5f,
                                 sheet.min + sheet.size * 0.7f});
  driver.Release();
  // Taken after the release, when the stroke is complete, so that redo can be held to the same
  // number of pixels.
  const long stroke = painted();
  EXPECT_GT(stroke, 0);
  driver.Tap("Undo");
  EXPECT_EQ(painted(), 0);
  driver.Tap("Redo");
  EXPECT_EQ(painted(), stroke);
  // Clearing is tried on the stroke that redo brought back, so there is paint to remove.
  driver.Tap("Clear");
  EXPECT_EQ(painted(), 0);
}

}  // namespace
}  // namespace brinko::shapes
