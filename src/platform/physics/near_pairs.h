#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace brinko {

/// Whether `other` comes within `gap` of `box`.
inline bool ComesNear(const Bounds& box, const Bounds& other, float gap) {
  return glm::all(glm::lessThanEqual(box.min - gap, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, box.max + gap));
}

/// A box in a crowd. One that looks for others finds those within its `gap`.
struct Reach {
  Bounds bounds;
  float gap = 0;
  bool looks = false;
};

/// Every pair (i, j) of the crowd where i looks, j is another that does not look or comes after i,
/// and j's box comes within i's gap of i's box; ordered by i, then by j. It is what comparing each
/// one that looks with every other finds, in the same order, but a crowd spread out costs little.
std::vector<std::pair<uint32_t, uint32_t>> NearPairs(std::span<const Reach> crowd);

}  // namespace brinko
