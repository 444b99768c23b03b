/*
 * Draws lines straight onto an RTCanvas, with no finger involved, and reads the coverage back from
 * the alpha of its pixels. Line ends are given as shares of the canvas while AlphaAt takes pixels,
 * so 0.5 on a canvas 100 wide is pixel 50. DrawLineF paints a line with a soft rim, and DrawLine
 * stamps a brush from a table made beforehand. Other tests cover merging two canvases, the tint,
 * and the rules about when Init and Clear may be called.
 */
#include "drawing/surfaces/render_texture_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

class RTCanvasTest : public testing::Test {
 protected:
  RTCanvas& Make(int w, int h, float thick = 0.1f) {
    Object& holder = Canvas::CreateOverlay("Canvas").object->AddRectChild("Draw");
    holder.Add<Image>();
    RTCanvas& canvas = holder.Add<RTCanvas>();
    // Set before Init, which sizes the brush from it.
    canvas.thick = thick;
    canvas.Init(w, h);
    return canvas;
  }

  // Counts the faintest rim pixel as well as the solid ones.
  static int Covered(const RTCanvas& canvas) {
    int count = 0;
    for (const Pixel& pixel : canvas.pixels)
      count += pixel.a > 0 ? 1 : 0;
    return count;
  }

  World world;
};

TEST_F(RTCanvasTest, ADotIsADiscOfTheBrushRadiusWithASoftRim) {
  RTCanvas& canvas = Make(100, 100);  // radius 10 pixels
  // The ends are a fifth of a pixel apart, so the line comes down to a dot.
  canvas.DrawLineF({0.505f, 0.505f, 0}, {0.507f, 0.505f, 0});
  // Both ends snap to the corner (50, 50); pixel centres lie half a pixel off it.
  EXPECT_EQ(canvas.AlphaAt(50, 50), 255);
  EXPECT_EQ(canvas.AlphaAt(58, 50), 255);  // 8.5 away: inside
  EXPECT_GT(canvas.AlphaAt(59, 50), 0);    // 9.5: on the rim
  EXPECT_LT(canvas.AlphaAt(59, 50), 255);
  EXPECT_EQ(canvas.AlphaAt(60, 50), 0);  // 10.5: outside
  // The centre of pixel 40 is at 40.5, as far left of 50 as the centre of pixel 59 is to the
  // right.
  EXPECT_EQ(canvas.AlphaAt(40, 50), canvas.AlphaAt(59, 50));
  EXPECT_EQ(canvas.AlphaAt(50, 40), canvas.AlphaAt(59, 50));
  // Colour stays white even where nothing is drawn; only alpha tells paint from empty.
  for (const Pixel& pixel : canvas.pixels) {
    EXPECT_EQ(pixel.r + pixel.g + pixel.b, 3 * 255);
  }
}

TEST_F(RTCanvasTest, LinesAreClippedAndRepaintingOnlyGrows) {
  RTCanvas& canvas = Make(64, 32);
  // Lies wholly beyond the canvas, so no pixel may be touched.
  canvas.DrawLineF({2, 2, 0}, {3, 3, 0});
  EXPECT_EQ(Covered(canvas), 0);

  // Runs from pixel -32 to about 13 along row 16, so the part on the canvas starts at column 0
  // with full cover.
  canvas.DrawLineF({-0.5f, 0.5f, 0}, {0.2f, 0.5f, 0});
  const int once = Covered(canvas);
  EXPECT_GT(once, 0);
  EXPECT_EQ(canvas.AlphaAt(0, 16), 255);
  const std::vector<Pixel> before = canvas.pixels;
  canvas.DrawLineF({-0.5f, 0.5f, 0}, {0.2f, 0.5f, 0});
  // Rim pixels may get stronger but never weaker, and the count below shows that the line does not
  // spread.
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_GE(canvas.pixels[i].a, before[i].a);
  EXPECT_EQ(Covered(canvas), once);
}

TEST_F(RTCanvasTest, BlitKeepsTheMoreCoveredOfEachPixel) {
  RTCanvas& live = Make(50, 50);
  RTCanvas& base = Make(50, 50);
  base.DrawLineF({0.2f, 0.2f, 0}, {0.2f, 0.8f, 0});
  const std::vector<Pixel> strokeOnly = base.pixels;

  // Empty pixels of the source must not wipe what the target holds.
  base.Blit(live);  // empty
  EXPECT_EQ(base.pixels, strokeOnly);
  base.Blit(base);
  EXPECT_EQ(base.pixels, strokeOnly);

  live.DrawLineF({0.8f, 0.2f, 0}, {0.8f, 0.8f, 0});
  base.Blit(live);
  EXPECT_EQ(base.AlphaAt(10, 25), 255);
  EXPECT_EQ(base.AlphaAt(40, 25), 255);
  // The merged stroke was copied into base, so clearing its source leaves it there.
  live.Clear();
  EXPECT_EQ(Covered(live), 0);
  EXPECT_EQ(base.AlphaAt(40, 25), 255);
}

TEST_F(RTCanvasTest, TheTintRecoloursWhatIsDrawnAndTheBufferReachesTheTexture) {
  RTCanvas& canvas = Make(40, 40);
  canvas.DrawLineF({0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
  const Color red{1, 0, 0, 1};
  canvas.SetColor(red);
  // The texture is read only after a step, which carries the buffer over to it.
  world.Step();
  const Image& image = *canvas.object->Get<Image>();
  EXPECT_EQ(image.texture, canvas.tex);
  EXPECT_EQ(image.color, red);
  EXPECT_EQ(canvas.tex->Pixels()[20 + 20 * 40].a, 255);
  EXPECT_EQ(canvas.tex->Pixels()[20 + 20 * 40].r, 255);
}

TEST_F(RTCanvasTest, TheStampedBrushFollowsItsTable) {
  RTCanvas& canvas = Make(256, 256);
  // 0.1 x 256 is 25.6, cut to 25. The table is 2 x 25 + 1 = 51 on a side, with its centre at index
  // 25 + 51 x 25.
  EXPECT_EQ(canvas.W, 25);
  EXPECT_EQ(canvas.stamp_pattern.size(), 51u * 51u);
  EXPECT_FLOAT_EQ(canvas.stamp_pattern[25 + 51 * 25], 1);
  EXPECT_FLOAT_EQ(canvas.stamp_pattern[0], 0);

  canvas.DrawLine(Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f));
  EXPECT_EQ(canvas.AlphaAt(64, 128), 255);
  EXPECT_EQ(canvas.AlphaAt(128, 128), 255);
  EXPECT_EQ(canvas.AlphaAt(192, 128), 255);
  // One pixel beyond the radius; the next check lies 32 pixels past the line's end at 192.
  EXPECT_EQ(canvas.AlphaAt(128, 128 + 26), 0);
  EXPECT_EQ(canvas.AlphaAt(128 + 96, 128), 0);
}

TEST_F(RTCanvasTest, ASecondInitKeepsTheCanvasAndClearingTooEarlyThrows) {
  Object& holder = Canvas::CreateOverlay("Canvas").object->AddRectChild("Draw");
  RTCanvas& canvas = holder.Add<RTCanvas>();
  EXPECT_THROW(canvas.Clear(), std::logic_error);
  canvas.Init(30, 20);
  canvas.DrawLineF({0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
  // The second Init is ignored: the size stays 30 x 20 = 600 pixels and the dot survives.
  canvas.Init(60, 60);
  EXPECT_EQ(canvas.w, 30);
  EXPECT_EQ(canvas.pixels.size(), 600u);
  EXPECT_GT(Covered(canvas), 0);
}

TEST_F(RTCanvasTest, ATinyCanvasStillHasABrush) {
  RTCanvas& canvas = Make(5, 5);
  // 0.1 x 5 would cut to 0, so the radius is held at 1 and the line still shows.
  EXPECT_EQ(canvas.W, 1);
  canvas.DrawLine(Vec2(0, 0), Vec2(1, 1));
  EXPECT_GT(Covered(canvas), 0);
}

}  // namespace
}  // namespace brinko
