/*
 * Paints with a finger on a square area of 100 units, through a BrushDrawer, a DrawingCanvas and a
 * FillView in turn, and checks pixels, progress, sound and callbacks. Positions count from the
 * middle of the area, so its edges are at -50 and 50. The colouring tests use HalfMask as the
 * region to fill, which makes the left side paintable and the right side not. FillViewTest readies
 * its view in SetUp, and each test then gives it a pattern through Start.
 */
#include <gtest/gtest.h>

#include "drawing/surfaces/brush_drawer.h"
#include "drawing/surfaces/fill_view.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/samples.h"
#include "platform/scene/time.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

constexpr Color kPaint = Color::Hex(0xE63946);

int Painted(const DCanvas& canvas) {
  return static_cast<int>(std::ranges::count_if(canvas.pixels, [](Pixel p) { return p.a > 0; }));
}

/// A texture whose left half is the shape, with a soft column at its edge.
Asset<Texture> HalfMask(int side) {
  std::vector<Pixel> pixels(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // For a side of 64, columns 0 to 31 are solid, column 32 has alpha 100 and the rest are
      // empty.
      const uint8_t alpha = x < side / 2 ? 255 : x == side / 2 ? 100 : 0;
      pixels[y * side + x] = {255, 255, 255, alpha};
    }
  }
  return MakeAsset<Texture>(side, side, std::move(pixels));
}

class Surfaces : public UiFixture {
 protected:
  Object& Area() { return Box(root, "Area", Vec2(0), Vec2(100)); }
};

TEST_F(Surfaces, ABrushDrawerRefusesNewStrokesWhenToldButFinishesTheOneUnderWay) {
  Object& area = Area();
  BrushDrawer& drawer = area.Add<BrushDrawer>();
  drawer.image = area.Get<Image>();
  drawer.drawingCanvas.brushNoise = 0;
  world.Step();
  Press({-30, 0});
  // Both changes come while the finger is down, so neither may affect this stroke.
  drawer.canDraw = false;
  drawer.SetPenSize(0.2f);
  MoveTo({30, 0});
  const int narrow = Painted(drawer.drawingCanvas);
  EXPECT_GT(narrow, 0) << "the stroke under way goes on";
  // The pen still has the width from the 0.03 in force at the press, not from 0.2.
  EXPECT_EQ(drawer.drawingCanvas.pen->w, 2 * static_cast<int>(0.03f * drawer.drawingCanvas.w))
      << "a new size waits for the next press";
  Release();
  // This stroke runs across the first one, so nearly all of it would fall on fresh pixels; an
  // equal count shows that it was refused.
  Press({0, 30});
  MoveTo({0, -30});
  Release();
  EXPECT_EQ(Painted(drawer.drawingCanvas), narrow);
}

TEST_F(Surfaces, TheScratchingSoundJumpsWithAFastFingerAndHalvesEachStepAfter) {
  Object& area = Area();
  BrushDrawer& drawer = area.Add<BrushDrawer>();
  drawer.image = area.Get<Image>();
  drawer.noise = area.Add<AudioSource>();
  world.Step();
  Press({-45, 0});
  // Crosses 90 units in a single move, which is what makes the finger fast.
  MoveTo({45, 0});
  EXPECT_GT(drawer.noiseV, 0.5f);
  // The level may rise above 1, while the volume of the source, checked at the end, may not.
  EXPECT_LE(drawer.noiseV, 2);
  Release();
  world.StepSeconds(0.05f);
  const float level = drawer.noiseV;
  // Exactly one physics step, in which the level should halve.
  world.StepSeconds(Time::kPhysicsStep);
  EXPECT_NEAR(drawer.noiseV, level / 2, level * 0.01f);
  EXPECT_LE(drawer.noise->volume, 1);
}

TEST_F(Surfaces, ADrawingCanvasCountsItsTemplateOnceAndFillsItWithItsSoftEdge) {
  Object& area = Area();
  DrawingCanvas& colouring = area.Add<DrawingCanvas>();
  colouring.imageView = area.Get<Image>();
  colouring.penThickness = 0.05f;
  int strokes = 0;
  colouring.onStrokeStart = [&] { ++strokes; };
  const Asset<Texture> mask = HalfMask(64);
  colouring.SetTemplate(*mask);

  Press({70, 0});
  EXPECT_EQ(strokes, 0) << "a press outside starts nothing";
  Release();
  Press({-30, 0});
  // Goes over the shape, its soft column and the empty half, and ends outside the area.
  MoveTo({80, 0});
  Release();
  EXPECT_EQ(strokes, 1);
  const float covered = colouring.GetProgress();
  EXPECT_GT(covered, 0);
  colouring.Clear();
  // Clear leaves the progress as it was, so painting the same pixels again cannot raise it.
  EXPECT_EQ(colouring.GetProgress(), covered);
  Press({-30, 0});
  MoveTo({80, 0});
  Release();
  EXPECT_EQ(colouring.GetProgress(), covered) << "pixels painted again count once";

  colouring.drawing_canvas.pen_color = {10, 20, 30, 255};
  colouring.Fill();
  const DCanvas& canvas = colouring.drawing_canvas;
  // Index of the first pixel in the middle row.
  const int row = canvas.h / 2 * canvas.w;
  EXPECT_EQ(canvas.pixels[row + 2], (Pixel{10, 20, 30, 255}));
  // The stroke crossed this column too, yet nothing shows outside the shape.
  EXPECT_EQ(canvas.pixels[row + canvas.w - 2].a, 0);
}

class FillViewTest : public Surfaces {
 protected:
  void SetUp() override {
    Object& area = Area();
    view = area.Add<Challenge_VIS_NAT_1::FillView>();
    view->thick = 0.05f;
    view->colorUnselectedAudio = area.Add<AudioSource>();
    // With this off, a playing source can only mean that the touch set it going.
    view->colorUnselectedAudio->playOnWake = false;
    // Silent, but long enough to be still playing when the test asks.
    view->colorUnselectedAudio->clip =
        MakeAsset<AudioClip>("hint", Samples{.values = std::vector<float>(22050, 0.0f)});
    view->init([this] { ready = true; });
    // Gives init a few frames in which to call back; the first test asserts that it did.
    for (int frame = 0; frame < 3; ++frame)
      world.Step();
  }

  Ref<Challenge_VIS_NAT_1::FillView> view;
  bool ready = false;
  std::vector<float> reports;
  int finished = 0;

  // Sets the share that completes the pattern, then starts it with callbacks that count
  // completions and keep every reported progress in order.
  void Start(float share) {
    view->min_per = share;
    view->StartPattern(
        HalfMask(64), kPaint, [this] { ++finished; }, [this](float p) { reports.push_back(p); });
  }
};

TEST_F(FillViewTest, ATouchBeforeTheColourIsChosenSpeaksAndPaintsNothing) {
  ASSERT_TRUE(ready);
  Start(0.5f);
  // Pausing puts the view in the state where a touch plays the hint instead of painting.
  view->Pause();
  Press({-25, 0});
  MoveTo({-25, 20});
  Release();
  EXPECT_TRUE(view->colorUnselectedAudio->IsPlaying());
  EXPECT_EQ(view->GetProgress(), 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(FillViewTest, CompletesInTheFrameTheShareIsReachedAndFillsTheWholeRegion) {
  Start(0.5f);
  Press({-25, 0});
  MoveTo({-25, 10});
  const float share = view->GetProgress();
  ASSERT_GT(share, 0);
  ASSERT_LT(share, 0.5f);
  // The share is reached exactly by the next move, which paints nothing new.
  view->min_per = share;
  // The finger stays where it was, so progress equals min_per exactly: reaching the share is
  // enough, without passing it.
  MoveTo({-25, 10});
  EXPECT_EQ(finished, 1);
  ASSERT_GE(reports.size(), 2U);
  // The share really painted is reported first, and 1 follows once the region is filled.
  EXPECT_EQ(reports[reports.size() - 2], share);
  EXPECT_EQ(reports.back(), 1);
  EXPECT_FALSE(view->eval) << "the pattern left the stack";
  const DCanvas& canvas = view->drawing_canvas;
  // The finger stayed about a quarter of the way across, so paint in column 1 comes from the fill.
  EXPECT_EQ(canvas.pixels[canvas.h / 2 * canvas.w + 1], Pixel::From(kPaint));
  // The pattern is over but the finger is still down; the view must accept these calls and the
  // release with nothing to paint.
  view->Pause();
  view->Continue();
  Release();
}

}  // namespace
}  // namespace brinko
