#include "drawing/engine/canvas.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "tests/support/heap_held.h"

namespace brinko {
namespace {

DCanvas MakeCanvas(int size, int penW) {
  DCanvas canvas;
  canvas.Resize(size, size);
  canvas.Clear();
  canvas.pen.emplace(penW / 2, penW / 2, 1.0f);
  return canvas;
}

Pixel At(const DCanvas& canvas, int x, int y) {
  return canvas.pixels[static_cast<size_t>(x + y * canvas.w)];
}

int Painted(const DCanvas& canvas) {
  return static_cast<int>(std::ranges::count_if(canvas.pixels, [](Pixel p) { return p.a > 0; }));
}

TEST(Pen, FallsOffFromTheCentreToTheRim) {
  const DPen pen(4, 4, 1);
  EXPECT_EQ(pen.w, 8);
  EXPECT_EQ(pen.pixels.size(), 64u);
  EXPECT_EQ(pen.pixels[0], 0);
  const float centre = pen.pixels[3 + 3 * 8];
  EXPECT_GT(centre, 0.7f);
  EXPECT_GT(DPen(4, 4, 0).pixels[3 + 3 * 8], centre);
}

TEST(CanvasLine, ADotIsARoundDiscWithASoftRim) {
  DCanvas canvas = MakeCanvas(40, 8);  // radius 8
  canvas.DrawLine(20, 20, 20, 20);
  EXPECT_TRUE(canvas.err);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const float d = std::hypot(x + 0.5f - 20, y + 0.5f - 20);
      const Pixel pixel = At(canvas, x, y);
      if (d <= 7.5f) EXPECT_EQ(pixel, (Pixel{0, 0, 255, 255})) << x << "," << y;
      if (d >= 8.5f) EXPECT_EQ(pixel.a, 0) << x << "," << y;
    }
  }
  // A pixel half covered takes half the pen, rounded down.
  DCanvas half = MakeCanvas(40, 8);
  half.DrawLine(20.5f, 28.5f, 20.5f, 28.5f);
  EXPECT_EQ(At(half, 20, 20), (Pixel{0, 0, 127, 127}));
}

TEST(CanvasLine, IsClippedToThePictureAndAimsAtWholePixels) {
  DCanvas canvas = MakeCanvas(100, 2);
  canvas.DrawLine(-50, -50, -40, -40);
  canvas.DrawLine(150, 50, 300, 50);
  EXPECT_EQ(Painted(canvas), 0);
  canvas.DrawLine(-5, 50, 105, 50);
  EXPECT_GT(Painted(canvas), 100);

  // Aimed at column 99, a pen of radius 2 covers most of column 97; aimed at 99.9, hardly any.
  DCanvas aimed = MakeCanvas(100, 2);
  aimed.DrawStampF({0.999f, 0.5f});
  EXPECT_GT(At(aimed, 97, 50).a, 200);
}

TEST(CanvasStroke, BeginsWithADotAndJoinsEachNextPoint) {
  DCanvas canvas = MakeCanvas(50, 4);
  canvas.BeginStroke(10, 10);
  const int dot = Painted(canvas);
  EXPECT_GT(dot, 0);
  canvas.NextStrokeF({0.8f, 0.2f});
  EXPECT_GT(Painted(canvas), 4 * dot);
  EXPECT_EQ(canvas.sX, 40);
}

TEST(CanvasMask, PaintsOnlyTheTemplateAndMeasuresItsCover) {
  // The left half of the template is visible.
  Texture half(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 5; ++x)
      half.SetPixel(x, y, kWhite);
  DCanvas canvas = MakeCanvas(10, 0);
  canvas.createTester(half);
  EXPECT_EQ(canvas.getEval(), 0);
  ASSERT_GT(canvas.valid_c, 40);
  ASSERT_LT(canvas.valid_c, 70);

  // A pen of radius 0 on a pixel's centre covers that pixel alone.
  canvas.DrawLine(8.5f, 5.5f, 8.5f, 5.5f);
  EXPECT_TRUE(canvas.err);
  EXPECT_EQ(Painted(canvas), 0);

  canvas.DrawLine(1.5f, 1.5f, 1.5f, 1.5f);
  EXPECT_FALSE(canvas.err);
  EXPECT_EQ(Painted(canvas), 1);
  EXPECT_EQ(canvas.valid_pixels, 1);
  canvas.DrawLine(1.5f, 1.5f, 1.5f, 1.5f);
  EXPECT_EQ(canvas.valid_pixels, 1);

  canvas.pen.emplace(10, 10, 1.0f);
  canvas.DrawLine(5, 5, 5, 5);
  EXPECT_EQ(canvas.getEval(), 1);
  EXPECT_EQ(At(canvas, 9, 9).a, 0);
}

TEST(CanvasMask, TakesTheTemplatesSampleAtEachPixel) {
  // A template smaller and larger than the canvas, on both sides, clamped and repeating: each
  // pixel of the mask is the template's bilinear sample at that pixel's corner.
  struct Case {
    int width, height;
    Texture::Wrap wrap;
  };
  // Every byte comes back unchanged from its colour, which a plain area relies on.
  for (int value = 0; value < 256; ++value) {
    const Pixel pixel{static_cast<uint8_t>(value), static_cast<uint8_t>(255 - value),
                      static_cast<uint8_t>(value), static_cast<uint8_t>(value)};
    ASSERT_EQ(Pixel::From(pixel.ToColor()), pixel) << value;
  }
  for (const Case& c : {Case{7, 5, Texture::Wrap::Clamp}, Case{23, 31, Texture::Wrap::Clamp},
                        Case{6, 9, Texture::Wrap::Repeat}}) {
    Texture picture(c.width, c.height);
    picture.wrap = c.wrap;
    // Its lower half is plain; its upper half varies.
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const Color varied =
            Color::Bytes(x * 37 % 256, y * 53 % 256, (x * y) % 256, (x * 91 + y * 17) % 256);
        picture.SetPixel(x, y, y < c.height / 2 ? Color::Bytes(0, 1, 254, 255) : varied);
      }
    }
    DCanvas canvas;
    canvas.Resize(13, 11);
    canvas.createTester(picture);
    int visible = 0;
    for (int j = 0; j < canvas.h; ++j) {
      for (int i = 0; i < canvas.w; ++i) {
        const Pixel expected =
            Pixel::From(picture.Sample({static_cast<float>(i) / static_cast<float>(canvas.w),
                                        static_cast<float>(j) / static_cast<float>(canvas.h)}));
        ASSERT_EQ(canvas.vali_color[static_cast<size_t>(i + j * canvas.w)], expected)
            << c.width << "x" << c.height << " at " << i << "," << j;
        visible += expected.a >= 3;
      }
    }
    EXPECT_EQ(canvas.valid_c, visible);
  }
}

TEST(CanvasMask, AnEmptyTemplateHasNothingCovered) {
  DCanvas canvas = MakeCanvas(10, 4);
  canvas.createTester(Texture(4, 4));
  EXPECT_EQ(canvas.valid_c, 0);
  canvas.DrawLine(5, 5, 5, 5);
  EXPECT_EQ(canvas.getEval(), 0);
  EXPECT_FALSE(canvas.getEval() >= 0.9f);
  EXPECT_EQ(DCanvas().getEval(), 0);
}

TEST(CanvasHistory, UndoesAndRedoesStrokes) {
  DCanvas canvas = MakeCanvas(20, 4);
  canvas.InitHistory();
  canvas.Undo();
  canvas.Redo();
  EXPECT_EQ(Painted(canvas), 0);

  canvas.SaveState();
  canvas.DrawLine(5, 5, 15, 5);
  const DCanvas::Pixels painted = canvas.pixels;
  canvas.Undo();
  EXPECT_EQ(Painted(canvas), 0);
  EXPECT_FALSE(canvas.canUndo);
  canvas.Redo();
  EXPECT_EQ(canvas.pixels, painted);
  canvas.Redo();
  EXPECT_EQ(canvas.pixels, painted);

  canvas.Undo();
  canvas.SaveState();
  EXPECT_FALSE(canvas.canRedo);
  canvas.Redo();
  EXPECT_EQ(Painted(canvas), 0);
}

TEST(CanvasHistory, KeepsTheNewestStatesAndReusesBuffers) {
  DCanvas canvas = MakeCanvas(20, 2);
  canvas.InitHistory();
  for (int stroke = 0; stroke < 6; ++stroke) {
    canvas.SaveState();
    canvas.DrawLine(2, 2.0f + 3 * stroke, 18, 2.0f + 3 * stroke);
  }
  EXPECT_EQ(canvas.hundo.size(), 4u);
  for (int step = 0; step < 4; ++step)
    canvas.Undo();
  // Two strokes remain: the states before the first two gave way.
  EXPECT_FALSE(canvas.canUndo);
  EXPECT_GT(At(canvas, 10, 5).a, 0);
  EXPECT_EQ(At(canvas, 10, 8).a, 0);
  EXPECT_FALSE(canvas.hpool.empty());
}

/// Takes the canvas's first state, over again until the buffers made beside the game have come.
void SaveOnceReady(DCanvas& canvas) {
  // The buffers are made on the threads ahead, which a busy machine may keep a while.
  for (int tries = 0; tries < 2000; ++tries) {
    canvas.InitHistory();
    canvas.SaveState();
    if (!canvas.hpool.empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(CanvasHistory, AStrokeTakesABufferMadeAheadAtThePicturesSize) {
  DCanvas canvas = MakeCanvas(20, 2);
  SaveOnceReady(canvas);
  ASSERT_EQ(canvas.hpool.size(), static_cast<size_t>(canvas.maxUndo + 1));
  for (const DCanvas::Pixels& buffer : canvas.hpool)
    EXPECT_EQ(buffer.size(), canvas.pixels.size());

  canvas.Resize(30, 30);
  canvas.hpool.clear();
  SaveOnceReady(canvas);
  EXPECT_EQ(canvas.hundo.back().size(), 900u);
  EXPECT_EQ(canvas.hpool.size(), static_cast<size_t>(canvas.maxUndo + 1));
}

TEST(CanvasHistory, ForgetsWhatCameBeforeAResize) {
  DCanvas canvas = MakeCanvas(10, 2);
  canvas.InitHistory();
  canvas.createTester(Texture(10, 10, kWhite));
  canvas.SaveState();
  canvas.Resize(30, 30);
  // The old mask is smaller than the picture: it is not in force, and nothing is written past it.
  canvas.DrawLine(25, 25, 25, 25);
  EXPECT_GT(Painted(canvas), 0);
  canvas.Undo();
  EXPECT_FALSE(canvas.canUndo);
  EXPECT_EQ(canvas.pixels.size(), 900u);
}

TEST(CanvasLettingGo, AClosedCanvasGivesItsBuffersBackBesideTheCaller) {
  if (!HeapIsCounted()) GTEST_SKIP() << "the heap does not count what it holds here";
  AsideDone();  // what was closed before
  const size_t before = HeldBytes();
  auto canvas = std::make_unique<DCanvas>(MakeCanvas(600, 8));
  SaveOnceReady(*canvas);
  canvas->createTester(Texture(600, 600, kWhite));
  canvas->DrawLine(10, 10, 590, 590);
  AsideDone();  // the tester's picture, handed aside as it went
  const size_t made = HeldBytes() - std::min(HeldBytes(), before);
  ASSERT_GT(made, 8 * 600 * 600 * sizeof(Pixel));
  {
    // With the thread aside at work, what the canvas held is still held once it is gone.
    const AsideHeld held;
    canvas.reset();
    EXPECT_GT(HeldBytes() - std::min(HeldBytes(), before), made * 9 / 10);
  }
  AsideDone();
  EXPECT_LE(HeldBytes(), before + made / 10);
}

TEST(CanvasCopy, SendsOnlyWhatChanged) {
  DCanvas canvas = MakeCanvas(64, 4);
  Texture texture(64, 64);
  canvas.CopyTo(texture);
  EXPECT_TRUE(canvas.Changed().IsEmpty());
  canvas.DrawLine(10, 10, 20, 10);
  const PixelRect changed = canvas.Changed();
  EXPECT_LE(changed.width, 20);
  canvas.CopyTo(texture);
  EXPECT_EQ(texture.GetPixel(15, 10), At(canvas, 15, 10).ToColor());
}

TEST(Brush, PaintsBuildsUpAndErases) {
  DCanvas canvas = MakeCanvas(40, 8);
  canvas.brushNoise = 0;
  canvas.BeginBrushStroke(10, 20);
  EXPECT_EQ(Painted(canvas), 0);
  canvas.pen_color = {200, 0, 0, 255};
  canvas.NextBrushStroke(30, 20);
  const Pixel centre = At(canvas, 12, 20);
  EXPECT_EQ(centre.a, 255);
  EXPECT_EQ(centre.r, 200);
  EXPECT_EQ(canvas.brushL, 20);

  // A later segment leaves the disc around its start to the one before.
  const DCanvas::Pixels before = canvas.pixels;
  canvas.NextBrushStroke(30, 30);
  EXPECT_EQ(At(canvas, 30, 20), before[static_cast<size_t>(30 + 20 * 40)]);

  canvas.BeginBrushStroke(5, 5);
  canvas.NextBrushStroke(5, 5);
  EXPECT_EQ(canvas.brushL, 1);

  canvas.eraserMode = true;
  canvas.BeginBrushStroke(10, 20);
  canvas.NextBrushStroke(20, 20);
  EXPECT_EQ(At(canvas, 15, 20), (Pixel{200, 0, 0, 0}));
}

TEST(Brush, TwoHalfStrokesBuildUpAPixel) {
  DCanvas canvas = MakeCanvas(40, 8);
  canvas.brushNoise = 0;
  for (int stroke = 0; stroke < 2; ++stroke) {
    canvas.BeginBrushStroke(20.5f, 28.5f);
    canvas.NextBrushStroke(20.5f, 28.5f);
  }
  // Radius 8 from the stroke, so the pixel's centre is covered by half.
  EXPECT_EQ(At(canvas, 20, 20).a, 254);
  EXPECT_GE(DCanvas::rand({0.3f, 0.7f}), 0);
  EXPECT_LE(DCanvas::rand({0.3f, 0.7f}), 1);
}

}  // namespace
}  // namespace brinko
