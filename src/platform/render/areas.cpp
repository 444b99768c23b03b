#include "platform/render/areas.h"

#include <optional>
#include <utility>

namespace brinko {

std::vector<PixelRect> JoinedAreas(std::vector<PixelRect> areas, size_t most, int64_t partCost) {
  const auto added = [&](size_t one, size_t other) {
    return AreaOf(areas[one].Union(areas[other])) - AreaOf(areas[one]) - AreaOf(areas[other]);
  };
  const auto joins = [&](size_t one, size_t other) {
    const int64_t apart = AreaOf(areas[one]) + AreaOf(areas[other]);
    return added(one, other) * partCost <= apart ||
           !areas[one].Intersection(areas[other]).IsEmpty();
  };
  // A frame where most of a scene moves changes hundreds of areas, and asking every pair again
  // after each join cost milliseconds. Each area before `apart` has been asked against all after
  // it and found apart from them, but for `grown`, the one that took in another last.
  size_t apart = 0;
  std::optional<size_t> grown;
  for (;;) {
    std::optional<std::pair<size_t, size_t>> pair;
    for (size_t one = 0; one < areas.size() && !pair; ++one) {
      if (one < apart && one != grown) {
        if (grown && *grown > one && joins(one, *grown)) pair = {one, *grown};
        continue;
      }
      for (size_t other = one + 1; other < areas.size() && !pair; ++other) {
        if (joins(one, other)) pair = {one, other};
      }
    }
    if (pair) {
      apart = std::max(apart, pair->first);
      if (pair->second < apart) --apart;
    } else {
      if (areas.size() <= most) return areas;
      pair = {0, 1};
      for (size_t one = 0; one < areas.size(); ++one) {
        for (size_t other = one + 1; other < areas.size(); ++other) {
          if (added(one, other) < added(pair->first, pair->second)) pair = {one, other};
        }
      }
      apart = areas.size() - 1;
    }
    const auto [one, other] = *pair;
    areas[one] = areas[one].Union(areas[other]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
    grown = one;
  }
}

}  // namespace brinko
