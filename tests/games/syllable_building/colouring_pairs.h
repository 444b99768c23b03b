#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "content/content_lookup.h"

namespace brinko {

/// A colouring game's picture and the region painted over it: the same size, and a region that is
/// not empty. The game's activity is open, so that its bundles are found.
inline void ExpectPaintablePair(std::string_view id) {
  SCOPED_TRACE(id);
  const VFS bundles = VFS::InBundles({"/", "/ES/"});
  const Asset<Texture> outline = bundles.Require<Texture>(fmt::format("Images/{}_line", id));
  const Asset<Texture> region = bundles.Require<Texture>(fmt::format("Images/{}_fill", id));
  ASSERT_TRUE(outline && region);
  EXPECT_EQ(region->Width(), outline->Width());
  EXPECT_EQ(region->Height(), outline->Height());
  int covered = 0;
  for (int y = 0; y < region->Height(); y += 4) {
    for (int x = 0; x < region->Width(); x += 4)
      covered += region->GetPixel(x, y).a * 255 >= 3;
  }
  EXPECT_GT(covered, 400) << "a region that a finger can paint";
}

}  // namespace brinko
