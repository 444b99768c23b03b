#include "platform/text/glyph_atlas.h"

#include <algorithm>

#include "platform/text/font.h"

namespace brinko {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
constexpr float kMaxPixelsPerEm = 448;
/// Clear pixels around each glyph, so that its edges are smooth at any angle.
constexpr int kMargin = 1;
constexpr int kSpreadStepsPerPixel = 4;

/// Large text takes coarser steps, so that one that grows or bounces does not flood the atlas.
int StoredSize(float pixelsPerEm) {
  const float size = std::clamp(pixelsPerEm, 4.0f, kMaxPixelsPerEm);
  const int step = size <= 48 ? 1 : size <= 128 ? 4 : 32;
  return RoundToInt(size / step) * step;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const AtlasGlyph& GlyphAtlas::Find(Typeface font, uint32_t glyph, float pixelsPerEm, float spread) {
  const int size = StoredSize(pixelsPerEm);
  const int spreadSteps = RoundToInt(std::clamp(spread, 0.0f, 0.25f) * size * kSpreadStepsPerPixel);
  const uint64_t key = static_cast<uint64_t>(font) << 56 | static_cast<uint64_t>(size) << 44 |
                       static_cast<uint64_t>(spreadSteps) << 32 | glyph;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  const float spreadPixels = static_cast<float>(spreadSteps) / kSpreadStepsPerPixel;
  AtlasGlyph stored = Store(Font::Get(font).Rasterize(glyph, size, spreadPixels), size);
  return glyphs[key] = std::move(stored);
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSide) return {};
  if (width > shelf.width) shelf = {0, shelf.y + shelf.height, kPageSide, 0};
  if (!page || shelf.y + height > kPageSide) StartPage();

  const PixelRect area{shelf.x, shelf.y, width, height};
  shelf = {shelf.x + width, shelf.y, shelf.width - width, std::max(shelf.height, height)};
  const std::span<uint8_t> pixels = page->EditCoverage(area);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width,
                &pixels[(area.y + kMargin + row) * kPageSide + area.x + kMargin]);
  }

  const Vec2 size(width, height);
  const float toEms = 1.0f / pixelsPerEm;
  return {.page = page,
          .uv = {Vec2(area.x, area.y) / page->Size(), size / page->Size()},
          .rect = {(bitmap.bearing - Vec2(kMargin)) * toEms, size * toEms}};
}

void GlyphAtlas::StartPage() {
  // What is still on screen is made again. A draw list keeps the old pages that it refers to.
  if (pageCount == kMaxPages) {
    glyphs.clear();
    pageCount = 0;
  }
  page = MakeAsset<Texture>(kPageSide, kPageSide, Texture::Format::Alpha);
  pageCount += 1;
  shelf = {0, 0, kPageSide, 0};
}

}  // namespace brinko
