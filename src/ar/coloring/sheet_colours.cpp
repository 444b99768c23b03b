#include "ar/coloring/sheet_colours.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brinko {
namespace {

/// Far enough from a line to reach past the widest one to the paper or colour on either side.
constexpr int kBesideRadius = 5;
/// A line keeps at most this share of the light that lies beside it, in every channel, so that a
/// dark but coloured stroke is no line, and neither is paper under a shadow's soft edge.
constexpr float kLineShare = 0.85f;
/// Far enough from a line's soft edge to see its dark middle.
constexpr int kCoreRadius = 2;
/// The drawing closed by its outline takes up at least this share of the sheet's picture.
constexpr double kLeastDrawn = 0.05;
/// A channel as dark as this beside a texel tells nothing of a line there, but noise.
constexpr int kDarkest = 40;

using Mask = std::vector<uint8_t>;

/// Each value becomes the largest within `radius` of it, across and up: a square.
std::vector<uint8_t> Largest(const std::vector<uint8_t>& values, int side, int radius) {
  std::vector<uint8_t> across(values.size()), result(values.size());
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t most = 0;
      for (int at = std::max(0, x - radius); at <= std::min(side - 1, x + radius); ++at)
        most = std::max(most, values[at + y * side]);
      across[x + y * side] = most;
    }
  }
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t most = 0;
      for (int at = std::max(0, y - radius); at <= std::min(side - 1, y + radius); ++at)
        most = std::max(most, across[x + at * side]);
      result[x + y * side] = most;
    }
  }
  return result;
}

Mask Not(Mask mask) {
  for (uint8_t& value : mask)
    value = !value;
  return mask;
}

/// The printed lines: darker than what lies beside them in every channel. The middle of an area
/// that the child coloured dark has only its own dark beside it, so it is no line. A line that
/// the lens has softened counts to halfway down its edge, not as wide as its blur, which would
/// swallow a narrow area beside it.
Mask Lines(std::span<const Pixel> texels, int side) {
  std::array<std::vector<uint8_t>, 3> beside;
  for (size_t channel = 0; channel < beside.size(); ++channel) {
    std::vector<uint8_t> values(texels.size());
    for (size_t at = 0; at < texels.size(); ++at)
      values[at] = (&texels[at].r)[channel];
    beside[channel] = Largest(values, side, kBesideRadius);
  }
  // How much of the light beside it each texel keeps, and how little the darkest near it does.
  std::vector<uint8_t> lost(texels.size());
  for (size_t at = 0; at < texels.size(); ++at) {
    // A channel that is dark beside the texel too has nothing to tell; where none has, the
    // texel lies in a dark area of the child's.
    float share = 0;
    bool told = false;
    for (size_t channel = 0; channel < beside.size(); ++channel) {
      if (beside[channel][at] < kDarkest) continue;
      told = true;
      share = std::max(share, (&texels[at].r)[channel] / float(beside[channel][at]));
    }
    if (!told) share = 1;
    lost[at] = static_cast<uint8_t>(std::lround(255 * (1 - std::min(share, 1.0f))));
  }
  const std::vector<uint8_t> mostLost = Largest(lost, side, kCoreRadius);
  Mask lines(texels.size());
  for (size_t at = 0; at < texels.size(); ++at) {
    lines[at] = lost[at] > 255 * (1 - kLineShare) && lost[at] * 2 >= mostLost[at];
  }
  return lines;
}

/// The paper round the drawing: what is reached from the sheet's edge without crossing a line,
/// side by side only, since a thin line drawn aslant lets nothing through its corners.
Mask Outside(const Mask& lines, int side) {
  Mask outside(lines.size());
  std::vector<int> queue;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= side || y >= side) return;
    const int at = x + y * side;
    if (outside[at] || lines[at]) return;
    outside[at] = 1;
    queue.push_back(at);
  };
  for (int i = 0; i < side; ++i) {
    for (const auto [x, y] : {std::pair{i, 0}, {i, side - 1}, {0, i}, {side - 1, i}})
      visit(x, y);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int x = queue[next] % side, y = queue[next] / side;
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      visit(x + dx, y + dy);
  }
  return outside;
}

/// Each kept texel takes the mean of the kept ones round it, which evens out the camera's grain
/// without mixing in a line.
void Smooth(std::span<Pixel> texels, const Mask& kept, int side) {
  const std::vector<Pixel> before(texels.begin(), texels.end());
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (!kept[x + y * side]) continue;
      std::array<int, 3> sum{};
      int count = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(side - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(side - 1, x + 1); ++nx) {
          const int at = nx + ny * side;
          if (!kept[at]) continue;
          sum[0] += before[at].r;
          sum[1] += before[at].g;
          sum[2] += before[at].b;
          ++count;
        }
      }
      Pixel& pixel = texels[x + y * side];
      pixel.r = static_cast<uint8_t>((sum[0] + count / 2) / count);
      pixel.g = static_cast<uint8_t>((sum[1] + count / 2) / count);
      pixel.b = static_cast<uint8_t>((sum[2] + count / 2) / count);
    }
  }
}

/// The texels that are not kept take the colour of the nearest one that is.
void SpreadKept(std::span<Pixel> texels, Mask kept, int side) {
  std::vector<int> queue;
  for (size_t at = 0; at < kept.size(); ++at) {
    if (kept[at]) queue.push_back(static_cast<int>(at));
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = from % side + dx, y = from / side + dy;
        if (x < 0 || y < 0 || x >= side || y >= side) continue;
        const int at = x + y * side;
        if (kept[at]) continue;
        kept[at] = 1;
        texels[at] = texels[from];
        queue.push_back(at);
      }
    }
  }
}

}  // namespace

void KeepChildsColours(std::span<Pixel> texels, int side) {
  const Mask lines = Lines(texels, side);
  // Lines that nearly meet leave the paper between them outside.
  const Mask outside = Outside(lines, side);
  // With the soft rim that the camera gives a line.
  const Mask rims = Largest(lines, side, 1);
  Mask kept(texels.size());
  for (size_t at = 0; at < kept.size(); ++at)
    kept[at] = !rims[at] && !outside[at];
  // A line that the camera lost lets the paper in: then all but the lines is the child's.
  if (std::ranges::count(kept, 1) < std::ssize(kept) * kLeastDrawn) kept = Not(rims);
  if (std::ranges::count(kept, 1) == 0) return;
  Smooth(texels, kept, side);
  SpreadKept(texels, std::move(kept), side);
}

}  // namespace brinko
