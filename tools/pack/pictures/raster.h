#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brinko::pack {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, the top row first.
struct Raster {
  Raster(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

std::string EncodePng(const Raster& raster);
/// Throws when the bytes are not a PNG.
Raster DecodePng(std::string_view bytes);

}  // namespace brinko::pack
