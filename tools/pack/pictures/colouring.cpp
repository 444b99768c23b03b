/*
 * Splits a picture into areas of flat colour and turns them into a line drawing and masks of half
 * its size. MainColours picks the colours, Label gives each pixel the index of one of them, and
 * Borders inks the places where labels change. A label is an index into that list of colours, so
 * the regions keep its order. Halved then makes the smooth alpha of each output from yes-or-no
 * pixels.
 */
#include "tools/pack/pictures/colouring.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "platform/base/errors.h"

namespace brinko::pack {
namespace {

// Both are negative so that they cannot be mistaken for an index into the colours.
constexpr int kGround = -1;
constexpr int kUndecided = -2;
/// Colours nearer than this are shades of one region.
constexpr int kLeastDistance = 24;

int Distance(Pixel a, Pixel b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Not in the blend along an edge.
bool IsFlat(const Raster& picture, int x, int y) {
  const Pixel pixel = picture.At(x, y);
  // Clamping compares a pixel on the picture's rim with itself, so a colour that runs off the edge
  // still counts as flat.
  const auto matches = [&](int dx, int dy) {
    const Pixel near = picture.At(std::clamp(x + dx, 0, picture.width - 1),
                                  std::clamp(y + dy, 0, picture.height - 1));
    return near.a >= 128 && Distance(pixel, near) < 6;
  };
  return pixel.a >= 128 && matches(1, 0) && matches(-1, 0) && matches(0, 1) && matches(0, -1);
}

// Counts exact colours over flat pixels, then takes them by falling area and skips shades too near
// one already taken. A skipped shade's area is not added to its neighbour's.
std::vector<Pixel> MainColours(const Raster& picture, int most) {
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, int> areas;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel pixel = picture.At(x, y);
      if (IsFlat(picture, x, y)) ++areas[{pixel.r, pixel.g, pixel.b}];
    }
  }
  std::multimap<int, Pixel, std::greater<>> byArea;
  for (const auto& [rgb, area] : areas)
    byArea.emplace(area, Pixel{get<0>(rgb), get<1>(rgb), get<2>(rgb)});

  std::vector<Pixel> colours;
  for (const auto& [area, colour] : byArea) {
    // Areas only shrink from here, so the first one too small ends the search. In 1024 by 1024
    // pixels the least area is 1048576 / 8000 = 131.
    if (Count(colours) == most || area < Count(picture.pixels) / 8000) break;
    const auto isNear = [&](Pixel known) { return Distance(known, colour) < kLeastDistance; };
    if (std::ranges::none_of(colours, isNear)) colours.push_back(colour);
  }
  return colours;
}

/// The region of each pixel. Blended pixels join the nearest flat region, not the nearest colour.
std::vector<int> Label(const Raster& picture, const std::vector<Pixel>& colours) {
  std::vector<int> labels(picture.pixels.size(), kUndecided);
  std::vector<int> front;
  for (int i = 0; i < Count(labels); ++i) {
    const Pixel pixel = picture.pixels[i];
    if (pixel.a < 128) labels[i] = kGround;
    // Only flat pixels seed the fill below. They are at least half opaque, so a seed never
    // overwrites the ground.
    if (colours.empty() || !IsFlat(picture, i % picture.width, i / picture.width)) continue;
    const auto nearest = std::ranges::min_element(
        colours, {}, [&](Pixel colour) { return Distance(colour, pixel); });
    labels[i] = static_cast<int>(nearest - colours.begin());
    front.push_back(i);
  }
  // The list grows while it is read, hence the index instead of an iterator. All seeds come first,
  // so regions spread one step at a time and meet midway across a blend.
  for (size_t next = 0; next < front.size(); ++next) {
    const int from = front[next];
    for (const int to : {from - 1, from + 1, from - picture.width, from + picture.width}) {
      if (to < 0 || to >= Count(labels) || labels[to] != kUndecided) continue;
      labels[to] = labels[from];
      front.push_back(to);
    }
  }
  // Solid specks that no seed reached join the largest colour. Without any colours they still get
  // 0, which keeps them in the mask.
  std::ranges::replace(labels, kUndecided, 0);
  return labels;
}

std::vector<bool> Borders(const std::vector<int>& labels, int width, int height) {
  // A short side of 1024 gives 6; below 510 it stays at 2.
  const int radius = std::max(2, std::min(width, height) / 170);
  const auto labelAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= width || y >= height ? kGround : labels[y * width + x];
  };
  std::vector<bool> inked(labels.size());
  const auto stamp = [&](int centreX, int centreY) {
    for (int y = std::max(0, centreY - radius); y <= std::min(height - 1, centreY + radius); ++y) {
      for (int x = std::max(0, centreX - radius); x <= std::min(width - 1, centreX + radius); ++x) {
        if (std::hypot(x - centreX, y - centreY) <= radius) inked[y * width + x] = true;
      }
    }
  };
  // Starting at -1 compares the first row and column with the ground outside, so a picture that
  // touches the edge is outlined there too.
  for (int y = -1; y < height; ++y) {
    for (int x = -1; x < width; ++x) {
      if (labelAt(x, y) != labelAt(x + 1, y) || labelAt(x, y) != labelAt(x, y + 1)) stamp(x, y);
    }
  }
  return inked;
}

Raster Halved(const Raster& size, Pixel colour, const std::function<bool(int)>& covers) {
  Raster half(size.width / 2, size.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // The top left pixel of a block of four. Three covered pixels out of four give an alpha of
      // 255 * 3 / 4 = 191.
      const int i = 2 * (y * size.width + x);
      colour.a = 255 *
                 (covers(i) + covers(i + 1) + covers(i + size.width) + covers(i + size.width + 1)) /
                 4;
      half.At(x, y) = colour;
    }
  }
  return half;
}

}  // namespace

ColouringPage MakeColouringPage(const Raster& picture, int mostRegions) {
  constexpr Pixel kPaper{255, 255, 255};
  constexpr Pixel kInk{47, 42, 74};
  const std::vector<Pixel> colours = MainColours(picture, mostRegions);
  const std::vector<int> labels = Label(picture, colours);
  const std::vector<bool> inked = Borders(labels, picture.width, picture.height);

  ColouringPage page{Halved(picture, kInk, [&](int i) { return inked[i]; }),
                     Halved(picture, kPaper, [&](int i) { return labels[i] != kGround; })};
  for (int region = 0; region < Count(colours); ++region) {
    page.regions.push_back(Halved(picture, kPaper, [&](int i) { return labels[i] == region; }));
  }
  return page;
}

}  // namespace brinko::pack
