#pragma once

#include "platform/base/math.h"

namespace brinko {

struct ScreenShape {
  glm::ivec2 pixels;
  /// The width in canvas units.
  float units;
};

inline constexpr ScreenShape kPhoneScreen{{540, 1170}, 180};
inline constexpr ScreenShape kTabletScreen{{800, 1280}, 300};

/// The surface that the app is drawn on. Pixels count from its bottom left corner.
namespace Screen {

/// The tablet at first. Set by the window or the driver.
void SetShape(ScreenShape shape);

int Width();
int Height();
Vec2 Size();
Vec2 SizeInUnits();
float PixelsPerUnit();
/// A canvas unit is a point: 1/72 of an inch.
float Dpi();
/// In pixels.
Rect SafeArea();

}  // namespace Screen

}  // namespace brinko
