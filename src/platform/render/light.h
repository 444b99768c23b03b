#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace brinko {

/// Lights lit materials; it casts no shadows. The first two of each kind count. While a scene has
/// no directional light, a soft one shines over the camera's left shoulder.
class Light final : public Component {
 public:
  enum class Kind {
    /// Shines along its object's forward axis.
    Directional,
    /// Shines all around its object, fading to nothing at `range`.
    Point,
  };

  Kind kind = Kind::Directional;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;
};

}  // namespace brinko
