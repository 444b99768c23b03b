#pragma once

#include <vector>

namespace brinko {

/// The footprint of the round pen: a soft falloff over a box of `w` by `h` pixels. Lines use only
/// its width: the pen's radius is `w` pixels.
class DPen final {
 public:
  DPen() = default;
  /// Builds the footprint at twice the given size; softness 1 is a linear cone, 0 a hard disc.
  DPen(int w, int h, float softness) { Gen(softness, w, h); }

  void Gen(float softness, int W, int H);

  /// Row-major, index x + y * w.
  std::vector<float> pixels;
  int w = 0;
  int h = 0;
};

}  // namespace brinko
