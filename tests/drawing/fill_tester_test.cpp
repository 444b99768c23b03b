#include "drawing/engine/fill_tester.h"

#include <gmock/gmock.h>

namespace brinko {
namespace {

/// Red on the left half, blue on the right half.
Asset<Texture> TwoColours(Color left, Color right) {
  const Asset<Texture> texture = MakeAsset<Texture>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      texture->SetPixel(x, y, x < 4 ? left : right);
  return texture;
}

TEST(FillTester, AClearTemplateIsRightUnpainted) {
  DFillTester tester(10, 10, 2);
  tester.SetTexture(Texture(4, 4));
  EXPECT_EQ(tester.getColors().size(), 1u);
  tester.Clear();
  EXPECT_EQ(tester.getCalif(), 1);
}

TEST(FillTester, MergesColoursCloserThanItsThreshold) {
  DFillTester tester(8, 8, 2);
  tester.SetTexture(*TwoColours(Color::Bytes(200, 0, 0), Color::Bytes(220, 20, 0)));
  EXPECT_EQ(tester.getColors().size(), 2u);
  tester.SetTexture(*TwoColours(Color::Bytes(200, 0, 0), Color::Bytes(0, 0, 200)));
  EXPECT_EQ(tester.getColors().size(), 3u);
}

TEST(FillTester, ScoresEachGridPixelByTheColourAskedFor) {
  DFillTester tester(8, 8, 3);
  tester.SetTexture(*TwoColours(Color::Bytes(200, 0, 0), Color::Bytes(0, 0, 200)));
  tester.Clear();
  EXPECT_EQ(tester.valid_pixels, 0);

  // A dot in the red half, in red: its pixels become right.
  tester.SetColor(Color::Bytes(190, 10, 10));
  tester.DrawLine({1.5f, 4}, {1.5f, 4});
  const int right = tester.valid_pixels;
  EXPECT_GT(right, 0);
  tester.DrawLine({1.5f, 4}, {1.5f, 4});
  EXPECT_EQ(tester.valid_pixels, right);

  // Painted blue and then white, those pixels are wrong once, not twice.
  tester.SetColor(Color::Bytes(0, 0, 210));
  tester.DrawLine({1.5f, 4}, {1.5f, 4});
  EXPECT_EQ(tester.valid_pixels, 0);
  tester.SetColor(kClear);
  tester.DrawLine({1.5f, 4}, {1.5f, 4});
  EXPECT_EQ(tester.valid_pixels, 0);

  tester.SetColor(Color::Bytes(0, 0, 210));
  tester.DrawLineF({0.8f, 0}, {0.8f, 1});
  EXPECT_GT(tester.getCalif(), 0);
}

}  // namespace
}  // namespace brinko
