#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace brinko {

/// On a camera's object: makes what is bright in its picture glow.
class Bloom final : public Component {
 public:
  /// The brightness above which things glow. From 1 up nothing does, and the effect costs nothing.
  float threshold = 0.75f;
  float intensity = 1;
};

/// On a camera's object: tints its picture and drains its colours, as for night.
class ColorGrade final : public Component {
 public:
  /// The picture is multiplied by this, as far as `overlayIntensity` (0 to 1) says.
  Color overlayColor = Color::Hex(0x5566AA);
  float overlayIntensity = 0;
  float saturation = 1;
};

}  // namespace brinko
