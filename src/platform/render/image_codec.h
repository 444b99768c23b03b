#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

/// PNG and JPEG files. Rows run from the bottom, as in a texture. Callable from any thread.
namespace brinko::ImageCodec {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// The size, without pixels, of a PNG whose chunks are all there and pass their checksums.
std::optional<Picture> ProbePng(std::string_view bytes);
/// Nothing for a damaged file, another format, or a side above `Texture::kMaxSide`.
std::optional<Picture> Decode(std::string_view bytes);

std::string EncodePng(int width, int height, std::span<const Pixel> pixels);
/// The same picture in some four times less time, in a file a little larger or smaller: for one
/// written while the app runs, as a child's painting. Empty where it cannot be packed.
std::string EncodePngQuickly(int width, int height, std::span<const Pixel> pixels);
std::string EncodeJpeg(int width, int height, std::span<const Pixel> pixels, int quality);

}  // namespace brinko::ImageCodec
