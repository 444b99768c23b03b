#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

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

  /// Called as a scene ends: lets go of the pages that none of the last few scenes used, so that
  /// the atlas keeps what the main scene and the last activities show, and no more.
  void LetGoOfUnused();
  int PageCount() const { return static_cast<int>(pages.size()); }
  /// Changes each time that glyphs may have been let go of, and the pages that they were on
  /// counted as used: what `Find` gave before then is to be asked again.
  int Generation() const { return scene; }
  /// Starts a new page now if the last one has less than a quarter of its height left, and makes
  /// pages ready for the glyphs that do not fit there, sending them all ahead, so that a board
  /// about to show its first texts does not start one or send it in its first frames, however
  /// full the last page was.
  void MakeRoom();
  /// Lets go of the pages that `MakeRoom` made ready, if no glyph took them: called as a scene that
  /// is not a board's is made.
  void LetGoOfSpare() { spares.clear(); }

 private:
  struct Page {
    Asset<Texture> texture;
    /// The last scene, counted from the start, in which one of its glyphs was asked for.
    int lastUsed = 0;
  };
  struct Stored {
    AtlasGlyph glyph;
    /// Its page in `pages`; -1 when it has no ink.
    int page = -1;
  };

  Stored Store(const GlyphBitmap& bitmap, int pixelsPerEm);
  void StartPage();
  static Asset<Texture> NewPage();

  std::unordered_map<uint64_t, Stored> glyphs;
  std::vector<Page> pages;
  /// Made and sent ahead, for the next pages to start, the first first.
  std::deque<Asset<Texture>> spares;
  int scene = 0;
  /// The free room of the shelf that is being filled, on the last page; its height is that of its
  /// tallest glyph.
  PixelRect shelf;
};

}  // namespace brinko
