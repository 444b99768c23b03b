#include "platform/base/log.h"
#include "tests/platform/render/pixels.h"

namespace brinko {
namespace {

TEST(Texture, FilesKeepPixelsTheRightWayUp) {
  const auto original = TwoTone(kRed, kBlue.WithAlpha(0.4f));
  const auto png = Texture::Decode(original->EncodePng());
  EXPECT_TRUE(std::ranges::equal(png->Pixels(), original->Pixels()));

  const auto jpeg = Texture::Decode(original->EncodeJpeg());
  EXPECT_THAT(jpeg->GetPixel(8, 1), Shows(kRed, 0.1f));
  EXPECT_THAT(jpeg->GetPixel(8, 14), Shows(kBlue, 0.1f));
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
  replaced->SetEncoded(MakeAsset<Texture>(4, 4)->EncodePng());
  replaced->DecodeAhead();
  EXPECT_THAT(replaced->GetPixel(8, 14), Shows(kGreen)) << "a file of another size changes nothing";
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace brinko
