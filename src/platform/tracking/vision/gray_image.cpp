/*
 * Turns a colour picture into grey as if laid on white, and flips its rows top to bottom.
 */
#include "platform/tracking/vision/gray_image.h"

namespace brinko {

GrayImage GrayImage::From(int width, int height, std::span<const Pixel> colors) {
  GrayImage image{width, height, std::vector<uint8_t>(colors.size())};
  uint8_t* gray = image.pixels.data();
  for (int y = height - 1; y >= 0; --y) {
    for (const Pixel color : colors.subspan(size_t(y) * width, width)) {
      // The weights add up to 256, so white stays 255 after the shift.
      const int light = (77 * color.r + 150 * color.g + 29 * color.b) >> 8;
      *gray++ = 255 - (255 - light) * color.a / 255;
    }
  }
  return image;
}

}  // namespace brinko
