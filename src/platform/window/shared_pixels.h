#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/render/texture.h"

struct SDL_Window;

namespace brinko {

/// Pixels of a window on an X display, in memory that the display shares, of 4 bytes a pixel in
/// the order blue, green, red and one unused. Showing a part of them is one request, sent at once,
/// that the app does not wait for; the pixels are handed out again only once the display has
/// read what was shown last, which by the next frame it has. For the thread that draws.
class SharedPixels final {
 public:
  /// Absent when the window is not on X, or its display shares no memory with the app, or shows
  /// pixels of another kind.
  static std::unique_ptr<SharedPixels> Open(SDL_Window* window);
  ~SharedPixels();
  SharedPixels(const SharedPixels&) = delete;
  SharedPixels& operator=(const SharedPixels&) = delete;

  struct Rows {
    uint8_t* rows = nullptr;
    int pitch = 0;
    /// Whether they are new, and hold nothing of what was shown before.
    bool fresh = false;
  };
  /// Of that size, made anew when it is another; waits while the display still reads them. Null
  /// rows when they cannot be made.
  Rows Take(glm::ivec2 size);

  /// Sends those parts of the pixels to the window, without waiting.
  void Show(std::span<const PixelRect> parts);

 private:
  struct X;

  explicit SharedPixels(std::unique_ptr<X> x);

  std::unique_ptr<X> x;
};

}  // namespace brinko
