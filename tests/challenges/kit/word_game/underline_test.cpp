/*
 * Drags along an underline twice, first to the middle and then past the end, and checks that only
 * the full stroke is reported and kept.
 */
#include "challenges/kit/word_game/underline.h"

#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "platform/scene/scenes.h"
#include "platform/ui/queries.h"
#include "platform/ui/slider.h"
#include "theme/art.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

TEST(Underline, CountsOnlyWhenDrawnToTheEndAndGoesBackWhenLetGoShort) {
  drive::Driver driver;
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Sky);
  Underline& underline = AddUnderline(board.area, "Word", "palabra", {.w = 120, .h = 60});
  int drawn = 0;
  underline.onDrawn.Connect([&](Underline&) { ++drawn; });
  // The track's place on the screen is read only after these frames, once the layout has run.
  driver.Step(2);
  const Rect track = Ui::ScreenRect(*underline.object->Find("Track"));
  const float y = track.Center().y;
  driver.DragAt({track.min.x + 2, y}, {track.Center().x, y});
  driver.Wait(0.1f);
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(underline.slider->Value(), underline.slider->minValue);
  // Ends 10 beyond the track, so the slider surely reaches its maximum.
  driver.DragAt({track.min.x + 2, y}, {track.Max().x + 10, y});
  driver.Wait(0.1f);
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(underline.IsDrawn());
}

}  // namespace
}  // namespace brinko::kit
