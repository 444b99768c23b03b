#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace brinko {

class World;

/// The desktop window: the tablet's screen, as large as fits, with the mouse, touch, keys, sensors
/// and sound devices that the machine has. Open it before anything is drawn.
class Window final {
 public:
  /// Sets the shape of `Screen`. Null, after one line on standard error, when there is no display
  /// or no OpenGL ES 3.
  static std::unique_ptr<Window> Open(const std::string& title);
  ~Window();

  void SetIcon(const Texture& icon);

  /// Steps the world sixty times a second, and draws as many of those frames as there is time for,
  /// until the world asks to quit or the window is closed. A minimised window pauses the world.
  void Run(World& world);

 private:
  struct Native;

  explicit Window(std::unique_ptr<Native> native);

  std::unique_ptr<Native> native;
};

}  // namespace brinko
