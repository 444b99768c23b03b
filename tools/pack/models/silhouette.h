#pragma once

#include <vector>

#include "platform/base/math.h"

namespace brinko::pack {

/// A closed line with the inside on its left, so an outer one runs anticlockwise.
using Contour = std::vector<Vec2>;

/// A flat shape as pixels, row 0 at the bottom. Leave a margin for it to grow into.
class Silhouette final {
 public:
  Silhouette(int width, int height) : width(width), height(height), inside(width * height) {}

  void Fill(int x, int y) { inside[x + y * width] = true; }
  /// Moves the edge outwards, or inwards for a negative number, rounding the corners.
  void Grow(float pixels);
  /// The smoothed edges, straying at most `tolerance` pixels. Specks and pinholes are left out.
  std::vector<Contour> Trace(float tolerance) const;

 private:
  /// For each pixel, the square of the distance to the nearest one that is `wanted`.
  std::vector<float> SquaredDistancesTo(bool wanted) const;

  int width;
  int height;
  std::vector<uint8_t> inside;
};

}  // namespace brinko::pack
