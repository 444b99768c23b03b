#include "ar/coloring/sheet_colours.h"

#include <gtest/gtest.h>

namespace brinko {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{0.9f, 0.2f, 0.2f, 1}, kInk{0.1f, 0.1f, 0.12f, 1};

/// White paper with a square drawn round the middle, coloured black on its left and red on its
/// right, and a thin line drawn down through the red, all in a light that falls from the left to
/// `shade` on the right and tints it by `tint`.
std::vector<Pixel> Drawing(float shade, Vec3 tint) {
  std::vector<Pixel> texels(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int out = std::max(std::abs(2 * x + 1 - kSide), std::abs(2 * y + 1 - kSide)) / 2;
      Color colour = out > 24 ? kWhite : out > 22 ? kInk : x < kSide / 2 ? kInk : kRed;
      if (out <= 22 && (x == 44 || x == 45)) colour = kInk;
      const float light = Lerp(1.0f, shade, x / float(kSide));
      texels[x + y * kSide] = Pixel::From(Color(
          colour.r * light * tint.x, colour.g * light * tint.y, colour.b * light * tint.z, 1));
    }
  }
  return texels;
}

TEST(ChildsColours, LinesAndPaperGoAndTheChildsColoursStayInEvenAndPoorLight) {
  for (const auto& [shade, tint] : {std::pair{1.0f, Vec3(1)}, std::pair{0.5f, Vec3(1, 0.9f, 0.7f)},
                                    std::pair{0.7f, Vec3(0.8f, 0.9f, 1)}}) {
    SCOPED_TRACE(shade);
    std::vector<Pixel> texels = Drawing(shade, tint);
    const std::vector<Pixel> before = texels;
    KeepChildsColours(texels, {kSide, kSide});
    const auto at = [&](int x, int y) { return texels[x + y * kSide].ToColor(); };
    const auto red = [](Color c) { return c.r > 2 * c.g && c.r > 2 * c.b; };
    // The thin line through the red and the outline beside it are red now; so is the paper
    // beyond.
    EXPECT_TRUE(red(at(44, 32)));
    EXPECT_TRUE(red(at(56, 32)));
    EXPECT_TRUE(red(at(62, 32)));
    // The area coloured black is no line: away from its edges it stays as it was.
    for (const int x : {16, 20, 24}) {
      EXPECT_EQ(texels[x + 32 * kSide], before[x + 32 * kSide]) << x;
    }
  }
}

TEST(ChildsColours, WhereTheCameraLostTheOutlineThePaperStopsAtTheChildsColours) {
  // Three bands across a drawing, red over yellow over blue, with lines between them. Only the
  // blue band keeps its outline; the camera lost the rest of it, so the paper touches the red and
  // the yellow, and the red fades into it over its top two rows.
  constexpr Color kYellow{1, 0.84f, 0.05f, 1}, kBlue{0.11f, 0.3f, 0.85f, 1};
  const Color bands[] = {kBlue, kYellow, kRed};
  std::vector<Pixel> texels(kSide * kSide, Pixel::From(kWhite));
  for (int y = 6; y < 58; ++y) {
    for (int x = 6; x < 58; ++x) {
      const bool outline = y < 8 || ((x < 8 || x >= 56) && y < 24);
      const bool between = y == 23 || y == 24 || y == 40 || y == 41;
      const float faded = std::max(0, y - 55) / 3.0f;
      texels[x + y * kSide] =
          Pixel::From(outline || between ? kInk : Lerp(bands[(y - 8) / 17], kWhite, faded));
    }
  }
  KeepChildsColours(texels, {kSide, kSide});
  for (const auto [y, colour] : {std::pair{15, kBlue}, {32, kYellow}, {49, kRed}, {57, kRed}}) {
    for (const int x : {10, 32, 54}) {
      const Color kept = texels[x + y * kSide].ToColor();
      EXPECT_LT(
          std::abs(kept.r - colour.r) + std::abs(kept.g - colour.g) + std::abs(kept.b - colour.b),
          0.1f)
          << x << ", " << y;
    }
  }
}

TEST(ChildsColours, ASheetWithNothingDrawnOnItIsLeftAsItIs) {
  std::vector<Pixel> texels(kSide * kSide, Pixel::From(Color(0.9f, 0.85f, 0.8f, 1)));
  const std::vector<Pixel> before = texels;
  KeepChildsColours(texels, {kSide, kSide});
  EXPECT_EQ(texels, before);
}

}  // namespace
}  // namespace brinko
