/*
 * Presses, drags and releases a finger over a small cover and checks what DrawInTexture paints,
 * which calls it sends and what share it reports. Every test builds its cover with MakeCover,
 * which points the callbacks at the one Listener of the fixture. Paint is measured by comparing
 * the live texture t2D with the untouched srcT2D. Between moving the finger and counting pixels
 * the tests let the world run for a moment.
 */
#include "drawing/surfaces/draw_in_texture.h"

#include <gtest/gtest.h>

#include "platform/scene/rect_transform.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

class Listener final : public Component, public DrawInTextureListener {
 public:
  std::vector<std::string> heard;
  void DrawOnPointerDown() override { heard.push_back("down"); }
  void DrawOnPointerDraw() override {
    // A drag may call this many times; keeping one "draw" for each run makes the expected list
    // independent of the number of frames.
    if (heard.empty() || heard.back() != "draw") heard.push_back("draw");
  }
  // A whole share prints without decimals, so "up 25" matches only when the share is exactly 25.
  void DrawOnPointerUp(float filled) override { heard.push_back(fmt::format("up {}", filled)); }
};

class Scratching : public UiFixture {
 protected:
  /// A 60 by 40 cover whose left quarter is already see-through.
  DrawInTexture& MakeCover(BrushType type, int brush) {
    std::vector<Pixel> pixels(60 * 40, Pixel{200, 120, 40, 255});
    // Columns 0 to 14 of 60 are cleared: 600 of 2400 pixels, hence the 25 that tests expect before
    // any painting.
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 15; ++x)
        pixels[y * 60 + x] = Pixel{};
    }
    Object& cover = Box(root, "Cover");
    cover.Get<Image>()->texture = MakeAsset<Texture>(60, 40, std::move(pixels));
    DrawInTexture& scratch = cover.Add<DrawInTexture>();
    scratch.brushType = type;
    scratch.brushSize = brush;
    scratch.callbackGameObject = listener.object;
    return scratch;
  }
  /// A point of the cover, from its bottom left pixel.
  Vec2 At(Vec2 texel) const { return texel - Vec2(30, 20); }
  // Pixels that were clear from the start do not count when they are painted clear again, so this
  // measures new paint, not the cleared area.
  int Changed(const DrawInTexture& scratch) const {
    int changed = 0;
    for (int i = 0; i < 60 * 40; ++i)
      changed += scratch.t2D->Pixels()[i] != scratch.srcT2D->Pixels()[i];
    return changed;
  }

  Listener& listener = Object::Create("Listener").Add<Listener>();
};

TEST_F(Scratching, TheBrushPaintsASquareBlockOrADiscTwiceAsWide) {
  DrawInTexture& square = MakeCover(BrushType::Squared, 10);
  EXPECT_EQ(square.object->Rect().Size(), Vec2(60, 40)) << "a pixel is a unit";
  Press(At({40, 20}));
  world.StepSeconds(0.1f);
  // For the square brush the size is the side, 10 x 10 pixels; for the disc below it is the
  // radius, about 314 pixels, with 20 allowed for the stepped edge. Both lie right of the clear
  // quarter, so every painted pixel counts.
  EXPECT_EQ(Changed(square), 100);
  Release();

  square.object->Destroy();
  // Lets the destroyed cover go before another takes its place under the finger.
  world.Step();
  DrawInTexture& round = MakeCover(BrushType::Rounded, 10);
  Press(At({40, 20}));
  world.StepSeconds(0.1f);
  EXPECT_NEAR(Changed(round), 3.1416 * 100, 20);
  Release();
}

TEST_F(Scratching, ReportsTheShareInTheDrawColourAtTheEndOfEachPress) {
  DrawInTexture& scratch = MakeCover(BrushType::Squared, 12);
  // A 12 wide brush at (2, 2) stays inside the 15 clear columns, so the share does not move.
  Press(At({2, 2}));
  Release();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"down", "up 25"}));
  listener.heard.clear();

  Press(At({5, 6}));
  // Passes at 6, 14, 22, 30 and 38 lie 8 apart; the 12 high brush overlaps them and reaches both
  // the bottom and the top edge.
  for (float y = 6; y < 40; y += 8) {
    for (float x = 5; x < 60; x += 2)
      MoveTo(At({x, y}));
    world.StepSeconds(0.05f);
  }
  world.StepSeconds(0.1f);
  Release();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"down", "draw", "up 100"}));
  EXPECT_EQ(scratch.GetFillingPercent(), 100);

  scratch.Restore();
  EXPECT_EQ(scratch.GetFillingPercent(), 25);
}

TEST_F(Scratching, LeavingByTheLeftStopsThePressButTheRightEdgeAllowsABrushOfOvershoot) {
  DrawInTexture& scratch = MakeCover(BrushType::Squared, 6);
  Press(At({30, 20}));
  world.StepSeconds(0.05f);
  // Two pixels past the left edge is enough to set outBounds, which lasts until the release.
  MoveTo(At({-2, 20}));
  world.StepSeconds(0.05f);
  EXPECT_TRUE(scratch.outBounds);
  const int before = Changed(scratch);
  MoveTo(At({45, 20}));
  world.StepSeconds(0.1f);
  EXPECT_EQ(Changed(scratch), before) << "painting stays off until the finger is lifted";
  Release();
  EXPECT_FALSE(scratch.outBounds);

  Press(At({50, 20}));
  // Four pixels past the right edge of 60, less than the brush size of 6, so the press goes on.
  MoveTo(At({64, 20}));
  world.StepSeconds(0.1f);
  EXPECT_FALSE(scratch.outBounds);
  Release();
}

TEST_F(Scratching, NothingIsPaintedOverABlockThoughThePressGoesOn) {
  DrawInTexture& scratch = MakeCover(BrushType::Squared, 8);
  // Covers x 40 to 50 and y 15 to 25 of the cover.
  Box(root, "Block", At({45, 20}), Vec2(10));
  Press(At({20, 20}));
  world.StepSeconds(0.1f);
  const int before = Changed(scratch);
  EXPECT_GT(before, 0);
  MoveTo(At({45, 20}));
  world.StepSeconds(0.1f);
  // The jump from 20 to 45 adds nothing at all, not even a line up to the block's edge.
  EXPECT_EQ(Changed(scratch), before);
  EXPECT_TRUE(scratch.IsPressed());
  MoveTo(At({30, 20}));
  world.StepSeconds(0.1f);
  EXPECT_GT(Changed(scratch), before);
  Release();
}

TEST_F(Scratching, AMaskKeepsThePaintOnItsShapeAndTheShareIsOfTheShape) {
  // The shape is a band 10 pixels high across the middle: a sixth of the cover.
  std::vector<Pixel> shape(60 * 40, Pixel{});
  for (int y = 15; y < 25; ++y) {
    for (int x = 0; x < 60; ++x)
      shape[y * 60 + x] = Pixel{0, 0, 0, 255};
  }
  for (const BrushType type : {BrushType::Squared, BrushType::Rounded}) {
    DrawInTexture& scratch = MakeCover(type, 8);
    // The shape is copied because the second brush type needs it again.
    scratch.Use(scratch.srcT2D, MakeAsset<Texture>(60, 40, std::vector<Pixel>(shape)));
    EXPECT_EQ(scratch.GetFillingPercent(), 25) << "the quarter already clear holds a quarter";
    Press(At({30, 20}));
    // An 8 high square at y 18 and then at 22 spans 14 to 26, one row beyond the band on each
    // side, so the mask has something to hold back.
    for (float x = 3; x < 60; x += 2) {
      MoveTo(At({x, 18}));
      world.StepSeconds(0.05f);
    }
    for (float x = 3; x < 60; x += 2) {
      MoveTo(At({x, 22}));
      world.StepSeconds(0.05f);
    }
    Release();
    EXPECT_EQ(scratch.GetFillingPercent(), 100);
    // The band has 600 pixels, of which 15 x 10 were clear already and do not count as changed.
    EXPECT_EQ(Changed(scratch), 45 * 10) << "nothing is painted off the band";
    scratch.object->Destroy();
    world.Step();
  }
}

}  // namespace
}  // namespace brinko
