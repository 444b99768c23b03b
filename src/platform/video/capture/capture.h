#pragma once

#include <cstdint>

namespace brinko {

/// A camera device or a video file, as the module "brinko-capture.so" opens it.
class Capture {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    /// RGBA, row 0 at the bottom. Good until the next read.
    const uint8_t* pixels = nullptr;
  };

  virtual ~Capture() = default;

  /// Waits for the next frame; a file plays at its own rate, over and over. False when it has
  /// failed.
  virtual bool Read(Image& image) = 0;
};

/// The module's one function. It opens the device of that number, or with -1 the file, and gives
/// null when it cannot. The caller owns the result.
extern "C" Capture* BrinkoOpenCapture(int device, const char* file);

}  // namespace brinko
