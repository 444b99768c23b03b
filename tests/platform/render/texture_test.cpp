/*
 * Pixels are followed here through encoding, decoding, damage and freeing. PNG round trips must
 * match exactly and JPEG ones within a tolerance, while damaged bytes must give no texture and one
 * logged failure. A texture can decode its file ahead of use, but a later file of the same size
 * has to win over pixels already decoded. The freeing test compares heap readings, so its calls to
 * AsideDone must bracket the measured work.
 */
#include "platform/base/log.h"
#include "platform/render/image_codec.h"
#include "tests/platform/render/pixels.h"
#include "tests/support/heap_held.h"

namespace brinko {
namespace {

TEST(Texture, AClosedPicturesPixelsGoBackBesideTheCaller) {
  if (!HeapIsCounted()) GTEST_SKIP() << "the heap does not count what it holds here";
  AsideDone();  // what was closed before
  const size_t before = HeldBytes();
  auto picture = std::make_unique<Texture>(600, 600, kWhite);
  auto glyphs = std::make_unique<Texture>(1024, 1024, Texture::Format::Alpha);
  // HeldBytes is unsigned, so the subtrahend is capped: if the heap now held less than before,
  // this gives 0 and not a huge number.
  const size_t made = HeldBytes() - std::min(HeldBytes(), before);
  ASSERT_GT(made, 600 * 600 * sizeof(Pixel) + 1024 * 1024);
  {
    // While this guard lives, over nine tenths of the closed pixels must still be on the heap,
    // which shows that reset did not free them itself. The scope has to end before AsideDone is
    // called below.
    const AsideHeld held;
    picture.reset();
    glyphs.reset();
    EXPECT_GT(HeldBytes() - std::min(HeldBytes(), before), made * 9 / 10);
  }
  AsideDone();
  EXPECT_LE(HeldBytes(), before + made / 10);
}

TEST(Texture, FilesKeepPixelsTheRightWayUp) {
  const auto original = TwoTone(kRed, kBlue.WithAlpha(0.4f));
  const auto png = Texture::Decode(original->EncodePng());
  EXPECT_TRUE(std::ranges::equal(png->Pixels(), original->Pixels()));

  // JPEG is lossy and keeps no alpha, so two rows near opposite edges are sampled; an upside-down
  // picture would swap red and blue.
  const auto jpeg = Texture::Decode(original->EncodeJpeg());
  EXPECT_THAT(jpeg->GetPixel(8, 1), Shows(kRed, 0.1f));
  EXPECT_THAT(jpeg->GetPixel(8, 14), Shows(kBlue, 0.1f));
}

TEST(Texture, APngEncodedQuicklyHoldsEveryPixelAsItWas) {
  // Rows that differ from those above them by more than a byte holds, each way, and see-through
  // texels, on sides even and odd.
  std::vector<Pixel> speckled(13 * 9);
  for (size_t index = 0; index < speckled.size(); ++index) {
    // The cast keeps the low 32 bits: index 1 gives the bytes 158, 55, 121 and 177, while index 0
    // gives four zeros.
    const auto at = static_cast<uint32_t>(index * 2654435761u);
    speckled[index] = {static_cast<uint8_t>(at >> 24), static_cast<uint8_t>(at >> 16),
                       static_cast<uint8_t>(at >> 8), static_cast<uint8_t>(at)};
  }
  const auto twoTone = TwoTone(kRed, kBlue.WithAlpha(0.4f));
  // The lone texel has alpha 0 but still a colour, and that colour must come back too.
  const struct {
    int width, height;
    std::vector<Pixel> pixels;
  } pictures[] = {{13, 9, speckled},
                  {1, 1, {Pixel{10, 200, 30, 0}}},
                  {twoTone->Width(), twoTone->Height(),
                   std::vector(twoTone->Pixels().begin(), twoTone->Pixels().end())}};
  for (const auto& [width, height, pixels] : pictures) {
    SCOPED_TRACE(width);
    const std::string png = ImageCodec::EncodePngQuickly(width, height, pixels);
    const std::optional<ImageCodec::Picture> decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    EXPECT_EQ(decoded->pixels, pixels);
  }
}

TEST(Texture, DamagedFilesAreReportedAndAbsent) {
  const std::string png = TwoTone(kRed, kBlue)->EncodePng();
  const std::string jpeg = TwoTone(kRed, kBlue)->EncodeJpeg();
  std::string flipped = png;
  flipped[png.size() / 2] ^= 1;
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), flipped, png.substr(0, png.size() - 14),
        jpeg.substr(0, jpeg.size() - 10), jpeg.substr(0, 40) + "\xff\xda\xff\xd9"}) {
    int failures = 0;
    // Since ++failures is nonzero, the lambda returns true for the failures it counts and false
    // for other levels.
    const LogListener listener(
        [&](LogLevel level, auto) { return level == LogLevel::Failure && ++failures; });
    EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size();
    EXPECT_EQ(failures, 1);
  }
}

TEST(Texture, AFileDecodedAheadGivesTheSamePixelsAndTheLastFileGivenWins) {
  const auto original = TwoTone(kRed, kBlue.WithAlpha(0.4f));
  const auto ahead = Texture::Decode(original->EncodePng());
  ahead->DecodeAhead();
  EXPECT_TRUE(std::ranges::equal(ahead->Pixels(), original->Pixels()));

  const auto replaced = Texture::Decode(original->EncodePng());
  replaced->DecodeAhead();
  replaced->SetEncoded(TwoTone(kGreen, kGreen)->EncodePng());
  EXPECT_THAT(replaced->GetPixel(8, 14), Shows(kGreen));

  int failures = 0;
  const LogListener listener(
      [&](LogLevel level, auto) { return level == LogLevel::Failure && ++failures; });
  // Whichever of the two calls meets the wrong size, one failure in total is logged and the green
  // pixels stay.
  replaced->SetEncoded(MakeAsset<Texture>(4, 4)->EncodePng());
  replaced->DecodeAhead();
  EXPECT_THAT(replaced->GetPixel(8, 14), Shows(kGreen)) << "a file of another size changes nothing";
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace brinko
