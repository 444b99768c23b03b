// The processor paints the rows of a smooth picture shown as it is two pixels at a time, or eight
// where it has the instructions for it: every byte must be what filtering the four texels about
// each pixel and blending the result over it give, worked out a channel at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/gl/processor_painter.h"

namespace brinko::gl {
namespace {

/// 2^-24 of a texel, as a row's steps take them.
constexpr int64_t kTexel = int64_t{1} << 24;

/// Words of a picture: blocks of clear and of opaque texels among others of any alpha, most of them
/// premultiplied, and a few with a channel above their alpha, which blending must saturate alike.
std::vector<uint32_t> Held(int width, int height, std::mt19937& random) {
  std::vector<uint32_t> words(static_cast<size_t>(width) * height);
  std::uniform_int_distribution<uint32_t> byte(0, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Clear for a long way in most rows, as a view's picture is about what it shows.
      const int block = x >= 7 && x < 39 && y % 4 != 0 ? 0 : (x / 6 + y / 5 * 3) % 4;
      const uint32_t alpha = block == 0 ? 0 : block == 1 ? 255 : byte(random);
      uint32_t word = alpha << 24;
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t most = byte(random) % 16 == 0 ? 255 : alpha;
        word |= (byte(random) * most / 255) << (8 * channel);
      }
      words[static_cast<size_t>(y) * width + x] = alpha == 0 && byte(random) % 8 ? 0 : word;
    }
  }
  return words;
}

/// What a row of `count` pixels over `under` shows, one pixel and channel at a time: each texel as
/// the picture ends or repeats beyond those held.
std::vector<uint32_t> Expected(const std::vector<uint32_t>& words, PixelRect read,
                               const Texture& picture, bool redFirst, const RowSteps& steps,
                               std::vector<uint32_t> under) {
  const auto texel = [&](int x, int y) {
    if (picture.wrap == Texture::Wrap::Repeat) {
      x = (x % picture.Width() + picture.Width()) % picture.Width();
      y = (y % picture.Height() + picture.Height()) % picture.Height();
    }
    x = std::clamp(x, read.x, read.x + read.width - 1);
    y = std::clamp(y, read.y, read.y + read.height - 1);
    return words[static_cast<size_t>(y - read.y) * read.width + (x - read.x)];
  };
  const auto mixed = [](int one, int other, int weight) {
    return (one * (256 - weight) + other * weight + 128) >> 8;
  };
  for (size_t pixel = 0; pixel < under.size(); ++pixel) {
    // In 256ths of a texel, rounded.
    const auto point = [&](int64_t at, int64_t step) {
      return static_cast<int>((at + static_cast<int64_t>(pixel) * step + 32768) >> 16);
    };
    const int u = point(steps.u, steps.stepU);
    const int v = point(steps.v, steps.stepV);
    const int x = u >> 8, y = v >> 8, across = u & 0xff, down = v & 0xff;
    int source[4];
    for (int channel = 0; channel < 4; ++channel) {
      const auto of = [&](int atX, int atY) {
        return static_cast<int>(texel(atX, atY) >> (8 * channel) & 0xff);
      };
      source[channel] = mixed(mixed(of(x, y), of(x + 1, y), across),
                              mixed(of(x, y + 1), of(x + 1, y + 1), across), down);
    }
    if (redFirst) std::swap(source[0], source[2]);
    uint32_t blended = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const int product =
          static_cast<int>(under[pixel] >> (8 * channel) & 0xff) * (255 - source[3]) + 128;
      const int value = std::min(source[channel] + ((product + (product >> 8)) >> 8), 255);
      blended |= static_cast<uint32_t>(value) << (8 * channel);
    }
    under[pixel] = blended;
  }
  return under;
}

/// The first pixel that differs, or none.
std::string Differing(const std::vector<uint32_t>& painted, const std::vector<uint32_t>& expected) {
  if (painted == expected) return "none";
  size_t at = 0;
  while (painted[at] == expected[at])
    ++at;
  std::ostringstream text;
  text << "pixel " << at << ": " << std::hex << painted[at] << " and not " << expected[at];
  return text.str();
}

struct Case {
  const char* name;
  /// Steps a pixel across and up, in texels; and how far beyond the picture rows may start.
  double stepU, stepV, beyond;
  bool redFirst, repeat;
  /// Where the texels held lie within the picture of 41 by 29.
  PixelRect read;
};

TEST(SmoothRows, PaintEveryByteAsFilteringAndBlendingEachChannelGive) {
  constexpr int kWidth = 41;
  constexpr int kHeight = 29;
  const PixelRect whole{0, 0, kWidth, kHeight};
  const Case cases[] = {
      {"tilted up", 0.93, 0.31, 0.5, false, false, whole},
      {"tilted down", 0.87, -0.42, 0.5, false, false, whole},
      {"steep and backwards", -0.23, 1.14, 0.5, false, false, whole},
      {"upright", 1.21, 0, 0.5, false, false, whole},
      {"at one texel a pixel", 1, 0, 0, false, false, whole},
      {"at one texel a pixel, part held red first", 1, 0, 0, true, false, {4, 3, 33, 24}},
      {"enlarged", 0.11, 0.05, 0.5, false, false, whole},
      {"shrunk", 3.7, -2.9, 0.5, false, false, whole},
      {"steps past the wide way's", 9.3, 0.4, 0.5, false, false, whole},
      {"from far beyond the edges", 0.71, 0.66, 12, false, false, whole},
      {"held red first", 0.83, -0.57, 2, true, false, whole},
      {"part held, read back", 0.97, 0.24, 3, false, false, {5, 7, 23, 13}},
      {"part held, red first", -1.06, -0.38, 3, true, false, {2, 1, 37, 6}},
      {"repeating", 1.37, 0.77, 20, false, true, whole},
      {"two texels held across", 0.61, 0.29, 1, false, false, {11, 3, 2, 20}},
  };
  std::mt19937 random(16);
  Texture picture(kWidth, kHeight);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    picture.wrap = each.repeat ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
    const std::vector<uint32_t> words = Held(each.read.width, each.read.height, random);
    std::uniform_real_distribution<double> jitter(-0.05, 0.05);
    std::uniform_real_distribution<double> startU(each.read.x - each.beyond,
                                                  each.read.x + each.read.width + each.beyond);
    std::uniform_real_distribution<double> startV(each.read.y - each.beyond,
                                                  each.read.y + each.read.height + each.beyond);
    std::uniform_int_distribution<int> counts(1, 67);
    std::uniform_int_distribution<uint32_t> word;
    int differing = 0;
    for (int row = 0; row < 400; ++row) {
      RowSteps steps;
      // As a row of the screen does, in 2^-24 of a texel from the centre of the first.
      const bool onTexels = each.stepU == 1 && each.stepV == 0;
      const double u = onTexels ? std::floor(startU(random)) : startU(random) - 0.5;
      const double v = onTexels ? std::floor(startV(random)) : startV(random) - 0.5;
      steps.u = std::llround(u * kTexel);
      steps.v = std::llround(v * kTexel);
      const double jitterU = onTexels ? 0 : jitter(random);
      const double jitterV = each.stepV == 0 ? 0 : jitter(random);
      steps.stepU = std::llround((each.stepU + jitterU) * kTexel);
      steps.stepV = std::llround((each.stepV + jitterV) * kTexel);
      // Rows that sample each texel once lie within the picture.
      const int count = onTexels ? std::max(1, each.read.x + each.read.width - static_cast<int>(u) -
                                                   counts(random) % 8)
                                 : counts(random);
      std::vector<uint32_t> under(count);
      for (uint32_t& pixel : under)
        pixel = word(random) | (row % 3 == 0 ? 0xff000000u : 0);
      const std::vector<uint32_t> expected =
          Expected(words, each.read, picture, each.redFirst, steps, under);
      for (const SmoothRows way : {SmoothRows::Plain, SmoothRows::Wide}) {
        if (way == SmoothRows::Wide && !PaintsWideRows()) continue;
        // And the pixels after the row as they were.
        std::vector<uint32_t> painted = under;
        painted.resize(count + 8, 0x5a5a5a5a);
        PaintSmoothRow(way, picture, words.data(), each.read, each.redFirst, steps, painted.data(),
                       count);
        std::vector<uint32_t> afterRow = expected;
        afterRow.resize(count + 8, 0x5a5a5a5a);
        const std::string first = Differing(painted, afterRow);
        if (first != "none" && differing++ == 0) {
          ADD_FAILURE() << (way == SmoothRows::Wide ? "wide" : "plain") << " row from " << steps.u
                        << ", " << steps.v << " by " << steps.stepU << ", " << steps.stepV
                        << " over " << count << " pixels, " << first;
        }
      }
    }
    EXPECT_EQ(differing, 0) << "of 400 rows painted each way";
  }
}

// A camera's picture is painted over the screen by filtering each row of texels across once for
// all the rows of pixels that sample it: every byte must be what sampling each pixel on its own
// gives, its colours made opaque, about the picture's edges too.
TEST(SmoothRows, ABackdropPaintedFromItsPixelsIsEachPixelFilteredOnItsOwn) {
  struct Backdrop {
    const char* name;
    PixelRect viewport;
    PixelRect area;
  };
  const Backdrop cases[] = {
      {"enlarged, cropped at its sides", {0, 0, 90, 160}, {0, 0, 90, 160}},
      {"enlarged, cropped at its top and bottom", {0, 0, 170, 60}, {0, 0, 170, 60}},
      {"shrunk", {0, 0, 23, 17}, {0, 0, 23, 17}},
      {"a part, of a viewport away from the corner", {7, 11, 80, 120}, {30, 40, 37, 29}},
      {"about its edges", {0, 0, 400, 283}, {0, 0, 19, 283}},
  };
  constexpr int kWidth = 41;
  constexpr int kHeight = 29;
  std::mt19937 random(29);
  std::uniform_int_distribution<int> byte(0, 255);
  Texture picture(kWidth, kHeight);
  for (Pixel& pixel : picture.EditPixels()) {
    pixel = {static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random)),
             static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random))};
  }
  std::vector<uint32_t> words;
  for (const Pixel& pixel : picture.Pixels()) {
    words.push_back((pixel.r | pixel.g << 8 | pixel.b << 16) | 0xff000000u);
  }
  for (const Backdrop& each : cases) {
    SCOPED_TRACE(each.name);
    const int right = each.viewport.x + each.viewport.width + 3;
    const int top = each.viewport.y + each.viewport.height + 3;
    std::vector<uint32_t> screen(static_cast<size_t>(right) * top, 0x5a5a5a5a);
    const HeldPixels pixels{reinterpret_cast<uint8_t*>(screen.data()), ptrdiff_t{right} * 4, right,
                            top};
    PaintBackdropOnProcessor(picture, each.viewport, each.area, pixels);
    int differing = 0;
    for (int y = 0; y < top; ++y) {
      const auto row = screen.begin() + static_cast<ptrdiff_t>(y) * right;
      std::vector<uint32_t> expected(row, row + right);
      if (y >= each.area.y && y < each.area.y + each.area.height) {
        const std::vector<uint32_t> painted =
            Expected(words, picture.Area(), picture, true,
                     BackdropRowSteps(picture, each.viewport, each.area.x, y),
                     std::vector<uint32_t>(each.area.width, 0x5a5a5a5a));
        std::ranges::fill(expected, 0x5a5a5a5a);
        std::ranges::copy(painted, expected.begin() + each.area.x);
      } else {
        std::ranges::fill(expected, 0x5a5a5a5a);
      }
      const std::string first = Differing(std::vector(row, row + right), expected);
      if (first != "none" && differing++ == 0) ADD_FAILURE() << "row " << y << ", " << first;
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace brinko::gl
