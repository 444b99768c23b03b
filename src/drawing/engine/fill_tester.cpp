/*
 * Scores how well a painted grid matches a target picture. `SetTexture` reduces the picture to a
 * palette of averaged colours and gives each cell the index it should have; `SetColor` turns the
 * pen into such an index, so it belongs after `SetTexture`. Lines then write the index into cells,
 * while `Paint` keeps a running count of matches that `getCalif` reads without a scan. Index 0
 * means clear in both grids.
 */
#include "drawing/engine/fill_tester.h"

#include <algorithm>
#include <cmath>

#include "drawing/engine/stroke_tester.h"

namespace brinko {

DFillTester::DFillTester(int w, int h, float bw)
    : pixels(static_cast<size_t>(std::max(w * h, 0)), 0),
      image_pixels(pixels.size(), 0),
      w(w),
      h(h),
      p_w(bw) {}

float DFillTester::dis(Color a, Color b) {
  const Color d = a - b;
  return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

// On a tie the lower index wins, and an empty palette gives 0.
int DFillTester::Nearest(Color c) const {
  int best = 0;
  float bestDistance = 100000;
  for (size_t k = 0; k < colors.size(); ++k) {
    const float distance = dis(c, colors[k]);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(k);
    }
  }
  return best;
}

void DFillTester::SetTexture(const Texture& texture) {
  colors = {kClear};
  std::vector<int> counts{0};
  for (const Pixel& pixel : texture.Pixels()) {
    const Color c = pixel.ToColor();
    size_t entry = 0;
    if (c.a >= 0.1f) {
      entry = colors.size();
      for (size_t k = 0; k < colors.size(); ++k) {
        // Takes the first entry close enough, not the closest, so the palette depends on the order
        // of the pixels.
        if (dis(c, colors[k]) < th) {
          entry = k;
          break;
        }
      }
      if (entry == colors.size()) {
        colors.push_back(kClear);
        counts.push_back(0);
      }
    }
    const float count = static_cast<float>(counts[entry]);
    // A running mean: an entry at 0.2 after 3 pixels that takes in 0.6 becomes (0.6 + 0.2 * 3) / 4
    // = 0.3. With a count of 0 the entry becomes the pixel's colour.
    colors[entry] = (c + colors[entry] * count) * (1 / (count + 1));
    ++counts[entry];
  }
  // Spreads cells from edge to edge: 5 cells sample at 0, 0.25, 0.5, 0.75 and 1. A single cell
  // samples at 0, avoiding a division by zero.
  const auto spread = [](int index, int size) {
    return size > 1 ? static_cast<float>(index) / static_cast<float>(size - 1) : 0.0f;
  };
  blank_pixels = 0;
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      const Color sample = texture.Sample({spread(i, w), spread(j, h)});
      const int label = sample.a >= 0.1f ? Nearest(sample) : 0;
      image_pixels[static_cast<size_t>(i + j * w)] = label;
      if (label == 0) ++blank_pixels;
    }
  }
  valid_pixels = blank_pixels;
}

void DFillTester::SetColor(Color c) {
  pen_color = Nearest(c);
}

void DFillTester::Clear() {
  std::ranges::fill(pixels, 0);
  // An unpainted grid already matches the target's clear cells, so the count starts there.
  valid_pixels = blank_pixels;
}

void DFillTester::DrawLineF(Vec2 a, Vec2 b) {
  const Vec2 size(static_cast<float>(w), static_cast<float>(h));
  DrawLine(a * size, b * size);
}

void DFillTester::Paint(size_t index) {
  int& painted = pixels[index];
  // Strokes overlap themselves; without this a cell already right would be counted again.
  if (painted == pen_color) return;
  const int wanted = image_pixels[index];
  if (pen_color == wanted) {
    ++valid_pixels;
  } else if (painted == wanted) {
    --valid_pixels;
  }
  painted = pen_color;
}

void DFillTester::DrawLine(Vec2 a, Vec2 b) {
  if (w <= 0 || h <= 0) return;
  const auto clampTo = [](float value, int size) {
    // Clamped while still a float, so a far-off point cannot overflow the `int`.
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size - 1)));
  };
  const int x0 = clampTo(std::floor(std::min(a.x, b.x) - p_w), w);
  const int x1 = clampTo(std::ceil(std::max(a.x, b.x) + p_w), w);
  const int y0 = clampTo(std::floor(std::min(a.y, b.y) - p_w), h);
  const int y1 = clampTo(std::ceil(std::max(a.y, b.y) + p_w), h);
  const float reach = p_w - 1;
  for (int i = x0; i <= x1; ++i) {
    for (int j = y0; j <= y1; ++j) {
      const Vec2 centre(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
      if (DistanceToSegment(centre, a, b) < reach) Paint(static_cast<size_t>(i + j * w));
    }
  }
}

// Clear cells count too: if 60 of 100 are clear in the target, an unpainted grid scores 0.6.
float DFillTester::getCalif() const {
  const int total = w * h;
  return total > 0 ? static_cast<float>(valid_pixels) / static_cast<float>(total) : 0.0f;
}

std::vector<Color> DFillTester::getColors() const {
  return colors;
}

}  // namespace brinko
