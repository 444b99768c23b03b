#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/text/text_style.h"

namespace brinko {

struct GlyphBitmap;

struct AtlasGlyph {
  /// Absent for a glyph that has no ink.
  Asset<Texture> page;
  Rect uv;
  /// Around the pen, in ems.
  Rect rect;
};

/// Glyph pictures, made when first asked for at the size at which they are shown.
class GlyphAtlas final {
 public:
  static GlyphAtlas& Shared();

  /// `spread` grows the glyph all round, in ems. The result is valid until the next call.
  const AtlasGlyph& Find(Typeface font, uint32_t glyph, float pixelsPerEm, float spread);

 private:
  AtlasGlyph Store(const GlyphBitmap& bitmap, int pixelsPerEm);
  void StartPage();

  std::unordered_map<uint64_t, AtlasGlyph> glyphs;
  Asset<Texture> page;
  int pageCount = 0;
  /// The free room of the shelf that is being filled; its height is that of its tallest glyph.
  PixelRect shelf;
};

}  // namespace brinko
