/*
 * Turns a Raster into PNG bytes and back through libpng's simplified interface, reporting failures
 * as exceptions that carry libpng's message.
 */
#include "tools/pack/pictures/raster.h"

#include <png.h>

#include <stdexcept>

namespace brinko::pack {

std::string EncodePng(const Raster& raster) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(raster.width),
                  .height = png_uint_32(raster.height),
                  .format = PNG_FORMAT_RGBA};
  // This is an upper bound for the buffer. The write below replaces it with the true length, to
  // which the result is cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, 0);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, raster.pixels.data(), 0,
                                 nullptr)) {
    throw std::runtime_error(image.message);
  }
  return bytes.substr(0, size);
}

Raster DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    // Asking for RGBA makes libpng convert whatever the file holds to four bytes a pixel, the
    // layout of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Raster raster(image.width, image.height);
    if (png_image_finish_read(&image, nullptr, raster.pixels.data(), 0, nullptr)) return raster;
  }
  throw std::runtime_error(std::string("not a readable PNG: ") + image.message);
}

}  // namespace brinko::pack
