#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace brinko {

struct SkyGradient {
  Color top = Color::Hex(0x5AB4F5);
  Color horizon = Color::Hex(0xDFF4FF);
  Color bottom = Color::Hex(0xB9E0F2);
};

/// A scene's ambient light, fog and sky. A scene without one has these defaults.
class Environment final : public Component {
 public:
  /// The scene's own, which is added if it has none.
  static Environment& Current();

  /// The light that comes from above and from below, besides that of the lights.
  Color ambientAbove{0.66f, 0.67f, 0.72f};
  Color ambientBelow{0.56f, 0.50f, 0.50f};

  /// Meshes turn to the fog's colour between these distances from the camera.
  bool fog = false;
  Color fogColor = Color::Hex(0xDFF4FF);
  float fogStart = 10;
  float fogEnd = 100;
  /// Whether a later moment of the scene turns the fog on, or off where it is on now: what is drawn
  /// aside behind the loader is drawn under the other too, so that the programs that draw then are
  /// made before it changes.
  bool fogChangesLater = false;

  /// Shown by cameras that clear to the sky.
  std::optional<SkyGradient> sky;
};

}  // namespace brinko
