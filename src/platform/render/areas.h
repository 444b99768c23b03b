#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

namespace brinko {

inline int64_t AreaOf(PixelRect rect) {
  return rect.IsEmpty() ? 0 : int64_t{rect.width} * rect.height;
}

/// Where `outer` reaches beyond `inner`, which lies within it, as four bands: below, above, to the
/// left and to the right of it.
inline std::array<PixelRect, 4> Around(PixelRect outer, PixelRect inner) {
  const int top = inner.y + inner.height;
  return {PixelRect{outer.x, outer.y, outer.width, inner.y - outer.y},
          PixelRect{outer.x, top, outer.width, outer.y + outer.height - top},
          PixelRect{outer.x, inner.y, inner.x - outer.x, inner.height},
          PixelRect{inner.x + inner.width, inner.y, outer.x + outer.width - inner.x - inner.width,
                    inner.height}};
}

/// Joins areas that overlap, or whose join paints no more than a `partCost`th of their pixels more
/// than they hold apart; then, while more than `most` are left, the two whose join paints the
/// fewest pixels more. Pairs are taken in order, the first that can be joined first, as often as
/// one is joined; a pair that was found apart is asked again only once one of the two has grown.
std::vector<PixelRect> JoinedAreas(std::vector<PixelRect> areas, size_t most, int64_t partCost);

}  // namespace brinko
