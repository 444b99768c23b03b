#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "content/content_lookup.h"

namespace brinko {

/// The pixels of a texture whose alpha is 3 or more, as the painting counts them: how many, and
/// the box around them.
struct Covered {
  int count = 0;
  int left = 1 << 20, bottom = 1 << 20, right = -1, top = -1;
};

inline Covered CoveredBy(const Texture& texture) {
  Covered covered;
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      if (texture.GetPixel(x, y).a * 255 < 3) continue;
      ++covered.count;
      covered.left = std::min(covered.left, x);
      covered.right = std::max(covered.right, x);
      covered.bottom = std::min(covered.bottom, y);
      covered.top = std::max(covered.top, y);
    }
  }
  return covered;
}

/// Whether the region covers the point at these shares of the picture, from its bottom left.
inline bool RegionCovers(std::string_view id, float x, float y) {
  const VFS bundles = VFS::InBundles({"/", "/ES/"});
  const Asset<Texture> region = bundles.Require<Texture>(fmt::format("Images/{}_fill", id));
  return region && region->GetPixel(static_cast<int>(x * region->Width()),
                                    static_cast<int>(y * region->Height()))
                               .a *
                           255 >=
                       3;
}

/// A colouring game's picture and the region painted over it: the same size, so that they line up
/// on any screen, a region that a finger can paint, and one within the lines of the picture. The
/// game's activity is open, so that its bundles are found.
inline void ExpectPaintablePair(std::string_view id) {
  SCOPED_TRACE(id);
  const VFS bundles = VFS::InBundles({"/", "/ES/"});
  const Asset<Texture> outline = bundles.Require<Texture>(fmt::format("Images/{}_line", id));
  const Asset<Texture> region = bundles.Require<Texture>(fmt::format("Images/{}_fill", id));
  ASSERT_TRUE(outline && region);
  EXPECT_EQ(region->Width(), outline->Width());
  EXPECT_EQ(region->Height(), outline->Height());
  const Covered lines = CoveredBy(*outline);
  const Covered painted = CoveredBy(*region);
  EXPECT_GT(painted.count, 6400) << "a region that a finger can paint";
  EXPECT_GE(painted.left, lines.left);
  EXPECT_LE(painted.right, lines.right);
  EXPECT_GE(painted.bottom, lines.bottom);
  EXPECT_LE(painted.top, lines.top);
}

}  // namespace brinko
