#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/text/text_style.h"

namespace brinko {

/// Lengths are in ems.
struct ShapedGlyph {
  uint32_t id = 0;
  /// The index of the character that it draws or joins; several glyphs may share one.
  int character = 0;
  Vec2 offset{0};
  float advance = 0;
};

/// The coverage of one glyph, a byte to a pixel, bottom row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen to the bottom left corner, in pixels.
  Vec2 bearing{0};
  std::vector<uint8_t> coverage;
};

/// One of the built-in fonts. For the main thread only.
class Font final {
 public:
  /// Loads the font on first use. Throws when its resource is absent or damaged.
  static Font& Get(Typeface typeface);
  /// The extent of a line above and below its baseline, in ems.
  static float Ascent(Typeface typeface);
  static float Descent(Typeface typeface);

  explicit Font(Typeface typeface);
  ~Font();

  bool Has(char32_t character) const;
  /// Applies kerning, and the joins of handwriting.
  std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
  /// `spread` grows the glyph by that many pixels all round.
  GlyphBitmap Rasterize(uint32_t glyph, float pixelsPerEm, float spread) const;

 private:
  struct Handles;

  Typeface typeface;
  std::unique_ptr<Handles> handles;
};

}  // namespace brinko
