/*
 * Tests the last steps before drawing: PaintText turns a layout into coloured quads, and
 * GlyphAtlas keeps rasterized glyphs on texture pages. The atlas tests vary the spread to ask for
 * ever more glyphs, since every new value needs its own picture, and so fill pages with a single
 * letter.
 */
#include "platform/text/text_painter.h"

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace brinko {
namespace {

TextLayout Arranged(std::string_view text) {
  TextLayout layout;
  layout.Set(text, {});
  layout.Arrange({Vec2(0), Vec2(100)});
  return layout;
}

TEST(TextPainter, TagsGiveTheHueAndAlphasMultiply) {
  const float alphas[] = {0, 1, 0.5f};
  DrawList list;
  PaintText(list, Arranged("ab<#00FF00>c"),
            {.color = {1, 0, 0, 0.5f}, .alphas = alphas, .pixelsPerUnit = 3});
  // The a has alpha 0 and gets no quad, which leaves four vertices each for b and c. The c takes
  // its green from the tag and 0.5 * 0.5 = 0.25 as its alpha.
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_EQ(list.Vertices()[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list.Vertices()[4].color, (Color{0, 1, 0, 0.25f}));
  EXPECT_EQ(list.Commands().size(), 1u);
}

TEST(GlyphAtlas, KeepsOnePixelForEachDevicePixelThroughManyPages) {
  const uint32_t stem = Arranged("I").Glyphs()[0].id;
  GlyphAtlas atlas;
  for (int spread = 0; spread < 100; ++spread) {
    for (const float pixels : {30.0f, 448.0f}) {
      const AtlasGlyph& glyph = atlas.Find(Typeface::Print, stem, pixels, spread / 500.0f);
      // Both sides are the glyph's height in pixels, one measured on the page and one from its
      // size in ems.
      ASSERT_NEAR(glyph.uv.size.y * glyph.page->Height(), glyph.rect.size.y * pixels, 0.01);
      const glm::ivec2 middle = glyph.uv.Center() * glyph.page->Size();
      ASSERT_GT(glyph.page->Coverage()[middle.y * glyph.page->Width() + middle.x], 100);
    }
  }
}

TEST(GlyphAtlas, LetsGoOfThePagesThatTheLastScenesDidNotUse) {
  const uint32_t stem = Arranged("I").Glyphs()[0].id;
  GlyphAtlas atlas;
  // Glyphs of one scene fill more than a page.
  int spread = 0;
  while (atlas.PageCount() < 2)
    atlas.Find(Typeface::Print, stem, 448, ++spread / 2000.0f);
  const float last = spread / 2000.0f;
  const Asset<Texture> lastPage = atlas.Find(Typeface::Print, stem, 448, last).page;

  // Scenes that show only the last glyph keep its page; the full one goes once eight scenes have
  // passed without it.
  for (int scene = 0; scene < 9; ++scene) {
    // Called ahead of Find, as at the start of a scene; the ninth call drops the full page.
    atlas.LetGoOfUnused();
    EXPECT_EQ(atlas.PageCount(), scene < 8 ? 2 : 1) << scene;
    EXPECT_EQ(atlas.Find(Typeface::Print, stem, 448, last).page, lastPage);
  }

  // A glyph of the page that went is made again, whole.
  const AtlasGlyph& again = atlas.Find(Typeface::Print, stem, 448, 1 / 2000.0f);
  const glm::ivec2 middle = again.uv.Center() * again.page->Size();
  EXPECT_GT(again.page->Coverage()[middle.y * again.page->Width() + middle.x], 100);
  EXPECT_EQ(atlas.Find(Typeface::Print, stem, 448, last).page, lastPage);
}

}  // namespace
}  // namespace brinko
