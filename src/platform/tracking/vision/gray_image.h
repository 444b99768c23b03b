#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace brinko {

/// What the tracker sees of a picture. Row 0 is at the top.
struct GrayImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  /// From rows that run from the bottom, as in a texture or a camera frame. What is transparent
  /// counts as white paper.
  static GrayImage From(int width, int height, std::span<const Pixel> colors);
  static GrayImage From(const Texture& texture) {
    return From(texture.Width(), texture.Height(), texture.Pixels());
  }
};

}  // namespace brinko
