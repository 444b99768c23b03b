#include "drawing/engine/pen.h"

#include <algorithm>
#include <cmath>

namespace brinko {

void DPen::Gen(float softness, int W, int H) {
  w = 2 * W;
  h = 2 * H;
  pixels.assign(static_cast<size_t>(std::max(w, 0) * std::max(h, 0)), 0.0f);
  const float exponent = (1 - softness) * 100 + 1;
  // A side of one pixel has no spread to divide by; its only pixel is the centre.
  const auto unit = [](int index, int size) {
    return size > 1 ? static_cast<float>(index) / static_cast<float>(size - 1) * 2 - 1 : 0.0f;
  };
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const float u = unit(i, w);
      const float v = unit(j, h);
      const float r2 = u * u + v * v;
      if (r2 <= 1) pixels[static_cast<size_t>(i + j * w)] = 1 - std::pow(std::sqrt(r2), exponent);
    }
  }
}

}  // namespace brinko
