#include "platform/physics/near_pairs.h"

#include <algorithm>
#include <cmath>

namespace brinko {
namespace {

/// A box widened by its gap and by more than rounding can move the exact test, so that comparing
/// widened boxes never misses a pair that the exact test finds.
struct Extent {
  Vec3 low;
  Vec3 high;
  uint32_t index;
};

bool Overlap(const Extent& one, const Extent& other) {
  return glm::all(glm::lessThanEqual(one.low, other.high)) &&
         glm::all(glm::lessThanEqual(other.low, one.high));
}

/// The axis along which the middles spread most, where the fewest boxes overlap.
int WidestAxis(std::span<const Reach> crowd) {
  Vec3 sum(0);
  Vec3 squares(0);
  float counted = 0;
  for (const Reach& reach : crowd) {
    const Vec3 middle = reach.bounds.Center();
    if (!std::isfinite(middle.x + middle.y + middle.z)) continue;
    sum += middle;
    squares += middle * middle;
    ++counted;
  }
  if (counted == 0) return 0;
  const Vec3 mean = sum / counted;
  const Vec3 spread = squares / counted - mean * mean;
  if (spread.y > spread.x && spread.y >= spread.z) return 1;
  return spread.z > spread.x ? 2 : 0;
}

}  // namespace

std::vector<std::pair<uint32_t, uint32_t>> NearPairs(std::span<const Reach> crowd) {
  const int axis = WidestAxis(crowd);
  std::vector<Extent> extents;
  extents.reserve(crowd.size());
  // Those whose widened box is not a number cannot be ordered; they are compared with everyone.
  std::vector<uint32_t> unordered;
  for (uint32_t i = 0; i < crowd.size(); ++i) {
    const Reach& reach = crowd[i];
    const float gap = reach.looks ? reach.gap : 0;
    const Vec3 size = glm::abs(reach.bounds.min) + glm::abs(reach.bounds.max) + std::abs(gap);
    const Vec3 slack = gap + 1e-5f * size + 1e-30f;
    const Extent extent{reach.bounds.min - slack, reach.bounds.max + slack, i};
    if (glm::any(glm::isnan(extent.low)) || glm::any(glm::isnan(extent.high))) {
      unordered.push_back(i);
    } else {
      extents.push_back(extent);
    }
  }
  std::ranges::sort(extents, {}, [axis](const Extent& extent) { return extent.low[axis]; });

  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  const auto consider = [&](uint32_t i, uint32_t j) {
    const Reach& one = crowd[i];
    const Reach& other = crowd[j];
    if (one.looks && (!other.looks || j > i) && ComesNear(other.bounds, one.bounds, one.gap))
      pairs.emplace_back(i, j);
    if (other.looks && (!one.looks || i > j) && ComesNear(one.bounds, other.bounds, other.gap))
      pairs.emplace_back(j, i);
  };
  for (size_t s = 0; s < extents.size(); ++s) {
    const Extent& first = extents[s];
    const bool looks = crowd[first.index].looks;
    for (size_t t = s + 1; t < extents.size() && extents[t].low[axis] <= first.high[axis]; ++t) {
      const Extent& second = extents[t];
      if ((looks || crowd[second.index].looks) && Overlap(first, second))
        consider(first.index, second.index);
    }
  }
  for (size_t s = 0; s < unordered.size(); ++s) {
    for (const Extent& extent : extents)
      consider(unordered[s], extent.index);
    for (size_t t = s + 1; t < unordered.size(); ++t)
      consider(unordered[s], unordered[t]);
  }
  std::ranges::sort(pairs);
  return pairs;
}

}  // namespace brinko
