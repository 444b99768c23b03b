#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/render/frame.h"

namespace brinko {

/// Whether a frame grabbed just as it was drawn is, within a level or two of rounding, what drawing
/// it afresh gives; the frame is then drawn afresh.
inline bool AsIfDrawnAfresh(const Asset<Texture>& drawn) {
  Frame::DrawAfresh();
  const Asset<Texture> fresh = Frame::Grab();
  constexpr int kRounding = 2;
  return drawn->Area() == fresh->Area() &&
         std::ranges::equal(drawn->Pixels(), fresh->Pixels(), [](Pixel a, Pixel b) {
           return std::abs(a.r - b.r) <= kRounding && std::abs(a.g - b.g) <= kRounding &&
                  std::abs(a.b - b.b) <= kRounding && std::abs(a.a - b.a) <= kRounding;
         });
}

}  // namespace brinko
