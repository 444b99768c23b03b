/*
 * Times the frames in which a finger paints, first with a brush on a screen-sized canvas, then
 * filling a screen-sized region. Each case builds its surface under a driver of its own, sends the
 * same circling finger over it, and then checks that the canvas holds paint.
 */
#include "drawing/surfaces/brush_drawer.h"
#include "drawing/surfaces/fill_view.h"
#include "platform/input/input_feed.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/driver/driver.h"

namespace brinko::drive {
namespace {

constexpr double kPaintBudget = 2;

Object& ScreenSized(std::string name) {
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  Object& area = canvas.AddRectChild(std::move(name));
  area.Rect().Stretch();
  // Fully transparent; the brush case hands this image to its drawer.
  area.Add<Image>(Color(1, 1, 1, 0));
  return area;
}

/// The finger goes round a circle across the screen, a step a frame, and each frame is timed.
double PaintingFrameMilliseconds(Driver& driver) {
  const Vec2 centre = Screen::Size() / 2.0f;
  const float radius = std::min(centre.x, centre.y) * 0.8f;
  int frame = 0;
  const auto at = [&] {
    // A full turn takes about 79 frames, so the 240 timed frames and the warm-up go round about
    // three times, and the later turns pass over paint already laid.
    const float angle = static_cast<float>(frame) * 0.08f;
    return centre + radius * Vec2(std::cos(angle), std::sin(angle));
  };
  // The touch gets a frame to itself before the clock starts, so that only moves are timed.
  InputFeed::TouchDown(0, at());
  driver.Step();
  const double milliseconds = MedianMilliseconds(240, [&] {
    ++frame;
    InputFeed::TouchMove(0, at());
    driver.Step();
  });
  // The release is stepped too, so the stroke has ended before the caller looks at the canvas.
  InputFeed::TouchUp(0);
  driver.Step();
  return milliseconds;
}

/// A benchmark of a finger that paints nothing would measure nothing.
void ExpectPaint(const DCanvas& canvas) {
  // One pixel that is not fully transparent is enough to pass; otherwise the throw ends the
  // benchmark and its figures are not returned.
  if (std::ranges::none_of(canvas.pixels, [](Pixel p) { return p.a > 0; }))
    throw DriveError("the finger painted nothing");
}

}  // namespace

Figures BenchPainting(const BenchOptions&) {
  Figures figures;
  {
    Driver driver;
    Object& area = ScreenSized("Painting");
    BrushDrawer& drawer = area.Add<BrushDrawer>();
    drawer.image = area.Get<Image>();
    driver.Step(2);
    drawer.SetPenSize(0.03f);
    figures.push_back({"a frame of painting with the brush on a screen-sized canvas",
                       PaintingFrameMilliseconds(driver), "ms", kPaintBudget});
    ExpectPaint(drawer.drawingCanvas);
  }
  {
    Driver driver;
    Object& area = ScreenSized("Region");
    auto& view = area.Add<Challenge_VIS_NAT_1::FillView>();
    view.thick = 0.04f;
    view.min_per = 2;
    driver.Step(3);
    auto mask = MakeAsset<Texture>(512, 512, Color(1, 1, 1, 1));
    view.StartPattern(mask, kWhite, {}, {});
    figures.push_back({"a frame of filling a screen-sized region",
                       PaintingFrameMilliseconds(driver), "ms", kPaintBudget});
    ExpectPaint(view.drawing_canvas);
  }
  return figures;
}

}  // namespace brinko::drive
