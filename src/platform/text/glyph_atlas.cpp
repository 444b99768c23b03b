#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "platform/render/ahead.h"
#include "platform/text/font.h"

namespace brinko {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
constexpr float kMaxPixelsPerEm = 448;
/// Clear pixels around each glyph, so that its edges are smooth at any angle.
constexpr int kMargin = 1;
constexpr int kSpreadStepsPerPixel = 4;
/// The pages kept ready ahead while a board shows. A frame may start two: the atlas starting anew
/// once full makes again what is on the screen, where the page before it may have just started.
constexpr int kSparePages = 2;
/// A page that no glyph of the last few scenes was on is let go. A round trip from the main scene
/// to an activity passes through four to six scenes, so the main scene's pages stay.
constexpr int kScenesKept = 8;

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
  auto known = glyphs.find(key);
  if (known == glyphs.end()) {
    const float spreadPixels = static_cast<float>(spreadSteps) / kSpreadStepsPerPixel;
    Stored stored = Store(Font::Get(font).Rasterize(glyph, size, spreadPixels), size);
    known = glyphs.insert_or_assign(key, std::move(stored)).first;
  }
  if (known->second.page >= 0) pages[known->second.page].lastUsed = scene;
  return known->second.glyph;
}

void GlyphAtlas::LetGoOfUnused() {
  const int oldest = scene - (kScenesKept - 1);
  scene += 1;
  if (std::ranges::all_of(pages, [&](const Page& page) { return page.lastUsed >= oldest; })) return;

  // What stays moves down to fill the gaps; the last page keeps its shelf only if it stays.
  std::vector<int> moved(pages.size(), -1);
  std::vector<Page> kept;
  for (size_t index = 0; index < pages.size(); ++index) {
    if (pages[index].lastUsed < oldest) continue;
    moved[index] = static_cast<int>(kept.size());
    kept.push_back(std::move(pages[index]));
  }
  if (moved.back() < 0) shelf = {0, kPageSide, kPageSide, 0};
  pages = std::move(kept);
  for (auto each = glyphs.begin(); each != glyphs.end();) {
    int& page = each->second.page;
    if (page >= 0) page = moved[page];
    each = page < 0 && each->second.glyph.page ? glyphs.erase(each) : std::next(each);
  }
}

GlyphAtlas::Stored GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSide) return {};
  if (width > shelf.width) shelf = {0, shelf.y + shelf.height, kPageSide, 0};
  if (pages.empty() || shelf.y + height > kPageSide) StartPage();

  const Asset<Texture>& page = pages.back().texture;
  const PixelRect area{shelf.x, shelf.y, width, height};
  shelf = {shelf.x + width, shelf.y, shelf.width - width, std::max(shelf.height, height)};
  const std::span<uint8_t> pixels = page->EditCoverage(area);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width,
                &pixels[(area.y + kMargin + row) * kPageSide + area.x + kMargin]);
  }

  const Vec2 size(width, height);
  const float toEms = 1.0f / pixelsPerEm;
  return {.glyph = {.page = page,
                    .uv = {Vec2(area.x, area.y) / page->Size(), size / page->Size()},
                    .rect = {(bitmap.bearing - Vec2(kMargin)) * toEms, size * toEms}},
          .page = PageCount() - 1};
}

void GlyphAtlas::MakeRoom() {
  if (pages.empty() || shelf.y + shelf.height > kPageSide * 3 / 4) StartPage();
  // What a board shows may need more than the quarter left: its big letters, or its texts at the
  // sizes that its first frames give them.
  while (spares.size() < kSparePages)
    spares.push_back(NewPage());
  Ahead::Send(pages.back().texture);
  for (const Asset<Texture>& spare : spares)
    Ahead::Send(spare);
}

void GlyphAtlas::StartPage() {
  // What is still on screen is made again. A draw list keeps the old pages that it refers to.
  if (PageCount() == kMaxPages) {
    glyphs.clear();
    pages.clear();
  }
  if (spares.empty()) {
    pages.push_back({NewPage(), scene});
  } else {
    pages.push_back({std::move(spares.front()), scene});
    spares.pop_front();
  }
  shelf = {0, 0, kPageSide, 0};
  // While a board shows, the pages after this one are made ready ahead, so that the texts of a
  // later round never start one in a frame that draws them.
  if (!Ahead::ForBoardsNow()) return;
  while (spares.size() < kSparePages) {
    spares.push_back(NewPage());
    Ahead::Send(spares.back());
  }
}

Asset<Texture> GlyphAtlas::NewPage() {
  Asset<Texture> page = MakeAsset<Texture>(kPageSide, kPageSide, Texture::Format::Alpha);
  page->name = "glyphs";
  return page;
}

}  // namespace brinko
