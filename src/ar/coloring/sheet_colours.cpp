#include "ar/coloring/sheet_colours.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brinko {
namespace {

/// Far enough from a line to reach past the widest one to the paper or colour on either side.
constexpr int kBesideRadius = 5;
/// A line keeps at most this share of the light that lies beside it, so that paper under a
/// shadow's soft edge is no line.
constexpr float kLineShare = 0.85f;
/// Far enough from a line's soft edge to see its dark middle.
constexpr int kCoreRadius = 2;
/// The drawing closed by its outline takes up at least this share of the sheet's picture.
constexpr double kLeastDrawn = 0.05;
/// Beside something as dark as this, a texel's darkness is noise, and no line.
constexpr float kDarkest = 40;
/// Over a colour, a grey line is less colourful by more than this, of 255.
constexpr int kGreyer = 8;
/// Paper, in any light and grain, has the paper's share of red, green and blue to within this; a
/// crayon laid lightly, half white, has not.
constexpr float kPaperHue = 0.06f;
/// Where a colour meets the paper with no line between, the camera blurs the one into the other
/// for this many texels.
constexpr int kPaperRimRadius = 2;

using Mask = std::vector<uint8_t>;
using Grid = SheetGrid;

/// Each value becomes the largest within `radius` of it, across and up: a square.
std::vector<uint8_t> Largest(const std::vector<uint8_t>& values, Grid grid, int radius) {
  std::vector<uint8_t> across(values.size()), result(values.size());
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      uint8_t most = 0;
      for (int at = std::max(0, x - radius); at <= std::min(grid.width - 1, x + radius); ++at)
        most = std::max(most, values[grid.At(at, y)]);
      across[grid.At(x, y)] = most;
    }
  }
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      uint8_t most = 0;
      for (int at = std::max(0, y - radius); at <= std::min(grid.height - 1, y + radius); ++at)
        most = std::max(most, across[grid.At(x, at)]);
      result[grid.At(x, y)] = most;
    }
  }
  return result;
}

Mask Not(Mask mask) {
  for (uint8_t& value : mask)
    value = !value;
  return mask;
}

float Lightness(float r, float g, float b) {
  return 0.299f * r + 0.587f * g + 0.114f * b;
}

int Colourfulness(int r, int g, int b) {
  return std::max({r, g, b}) - std::min({r, g, b});
}

/// The printed lines: darker than what lies beside them in every channel, or, over a colour, greyer
/// and darker than it. So a stroke of a dark crayon is no line, and the middle of an area that the
/// child coloured black, which has only its own black beside it, is none. A line that the lens has
/// softened counts to halfway down its edge, not as wide as its blur, which would swallow a narrow
/// area beside it.
Mask Lines(std::span<const Pixel> texels, Grid grid) {
  std::array<std::vector<uint8_t>, 3> beside;
  for (size_t channel = 0; channel < beside.size(); ++channel) {
    std::vector<uint8_t> values(texels.size());
    for (size_t at = 0; at < texels.size(); ++at)
      values[at] = (&texels[at].r)[channel];
    beside[channel] = Largest(values, grid, kBesideRadius);
  }
  // How much of the light beside it each texel has lost, and the most that any near it has.
  std::vector<uint8_t> lost(texels.size());
  for (size_t at = 0; at < texels.size(); ++at) {
    const Pixel pixel = texels[at];
    const int r = beside[0][at], g = beside[1][at], b = beside[2][at];
    // Black ink is darker in every channel; grey ink over a colour that is dark in one channel
    // is not, but it is greyer and darker.
    float share = 0;
    bool told = false;
    for (size_t channel = 0; channel < beside.size(); ++channel) {
      if (beside[channel][at] < kDarkest) continue;
      told = true;
      share = std::max(share, (&pixel.r)[channel] / float(beside[channel][at]));
    }
    if (!told) share = 1;
    const float light = Lightness(r, g, b);
    if (light >= kDarkest &&
        Colourfulness(pixel.r, pixel.g, pixel.b) + kGreyer < Colourfulness(r, g, b))
      share = std::min(share, Lightness(pixel.r, pixel.g, pixel.b) / light);
    lost[at] = static_cast<uint8_t>(std::lround(255 * (1 - std::min(share, 1.0f))));
  }
  const std::vector<uint8_t> mostLost = Largest(lost, grid, kCoreRadius);
  Mask lines(texels.size());
  for (size_t at = 0; at < texels.size(); ++at) {
    lines[at] = lost[at] > 255 * (1 - kLineShare) && lost[at] * 2 >= mostLost[at];
  }
  return lines;
}

/// The share of red, green and blue in the mean of a texel and those round it, which the
/// strength of the light leaves as it is.
std::vector<Vec3> HuesOf(std::span<const Pixel> texels, Grid grid) {
  std::vector<Vec3> hues(texels.size());
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      Vec3 sum(0);
      for (int ny = std::max(0, y - 1); ny <= std::min(grid.height - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(grid.width - 1, x + 1); ++nx) {
          const Pixel pixel = texels[grid.At(nx, ny)];
          sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
      }
      hues[grid.At(x, y)] = sum / std::max(sum.x + sum.y + sum.z, 1.0f);
    }
  }
  return hues;
}

/// The paper's hue: the middle one, channel by channel, along the sheet's edge, which is paper
/// but where a stroke strays onto it.
Vec3 PaperHue(const std::vector<Vec3>& hues, Grid grid) {
  std::array<std::vector<float>, 3> edge;
  const auto add = [&](int x, int y) {
    for (int channel = 0; channel < 3; ++channel)
      edge[channel].push_back(hues[grid.At(x, y)][channel]);
  };
  for (int x = 0; x < grid.width; ++x) {
    add(x, 0);
    add(x, grid.height - 1);
  }
  for (int y = 1; y + 1 < grid.height; ++y) {
    add(0, y);
    add(grid.width - 1, y);
  }
  Vec3 paper;
  for (int channel = 0; channel < 3; ++channel) {
    std::vector<float>& values = edge[channel];
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    paper[channel] = values[values.size() / 2];
  }
  return paper;
}

/// The paper round the drawing: what is reached from the sheet's edge without crossing a line or
/// a colour, side by side only, since a thin line drawn aslant lets nothing through its corners.
/// Where the camera lost a stretch of the outline, the paper stops at the child's colours inside
/// it.
Mask Outside(std::span<const Pixel> texels, const Mask& lines, Grid grid) {
  const std::vector<Vec3> hues = HuesOf(texels, grid);
  const Vec3 paper = PaperHue(hues, grid);
  Mask outside(lines.size());
  std::vector<int> queue;
  const auto visit = [&](int x, int y) {
    if (!grid.Has(x, y)) return;
    const int at = grid.At(x, y);
    if (outside[at] || lines[at] || glm::distance(hues[at], paper) > kPaperHue) return;
    outside[at] = 1;
    queue.push_back(at);
  };
  for (int x = 0; x < grid.width; ++x) {
    visit(x, 0);
    visit(x, grid.height - 1);
  }
  for (int y = 0; y < grid.height; ++y) {
    visit(0, y);
    visit(grid.width - 1, y);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int x = queue[next] % grid.width, y = queue[next] / grid.width;
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      visit(x + dx, y + dy);
  }
  return outside;
}

/// Each kept texel takes the mean of the kept ones round it, which evens out the camera's grain
/// without mixing in a line.
void Smooth(std::span<Pixel> texels, const Mask& kept, Grid grid) {
  const std::vector<Pixel> before(texels.begin(), texels.end());
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      if (!kept[grid.At(x, y)]) continue;
      std::array<int, 3> sum{};
      int count = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(grid.height - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(grid.width - 1, x + 1); ++nx) {
          const int at = grid.At(nx, ny);
          if (!kept[at]) continue;
          sum[0] += before[at].r;
          sum[1] += before[at].g;
          sum[2] += before[at].b;
          ++count;
        }
      }
      Pixel& pixel = texels[grid.At(x, y)];
      pixel.r = static_cast<uint8_t>((sum[0] + count / 2) / count);
      pixel.g = static_cast<uint8_t>((sum[1] + count / 2) / count);
      pixel.b = static_cast<uint8_t>((sum[2] + count / 2) / count);
    }
  }
}

/// The texels that are not kept take the colour of the nearest one that is.
void SpreadKept(std::span<Pixel> texels, Mask kept, Grid grid) {
  std::vector<int> queue;
  for (size_t at = 0; at < kept.size(); ++at) {
    if (kept[at]) queue.push_back(static_cast<int>(at));
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = from % grid.width + dx, y = from / grid.width + dy;
        if (!grid.Has(x, y)) continue;
        const int at = grid.At(x, y);
        if (kept[at]) continue;
        kept[at] = 1;
        texels[at] = texels[from];
        queue.push_back(at);
      }
    }
  }
}

}  // namespace

void KeepChildsColours(std::span<Pixel> texels, SheetGrid grid) {
  const Mask lines = Lines(texels, grid);
  // Lines that nearly meet leave the paper between them outside.
  const Mask outside = Outside(texels, lines, grid);
  // With the soft rim that the camera gives a line, and the paper's where a colour meets it.
  const Mask rims = Largest(lines, grid, 1);
  const Mask paper = Largest(outside, grid, kPaperRimRadius);
  Mask kept(texels.size());
  for (size_t at = 0; at < kept.size(); ++at)
    kept[at] = !rims[at] && !paper[at];
  // A line that the camera lost lets the paper in: then all but the lines is the child's.
  if (std::ranges::count(kept, 1) < std::ssize(kept) * kLeastDrawn) kept = Not(rims);
  if (std::ranges::count(kept, 1) == 0) return;
  Smooth(texels, kept, grid);
  SpreadKept(texels, std::move(kept), grid);
}

}  // namespace brinko
