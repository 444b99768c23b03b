#pragma once

#include "platform/base/math.h"

namespace brinko {

/// The texture coordinates of all of a texture.
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

enum class PaintMode {
  Normal,
  /// The texture without its colours, then tinted.
  Grey,
  /// The texture's shape, filled with the tint.
  Silhouette,
};

/// Each is limited to half of the rectangle's shorter side, so a large one makes a pill or a disc.
struct CornerRadii {
  float topLeft = 0;
  float topRight = 0;
  float bottomRight = 0;
  float bottomLeft = 0;

  static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
  bool operator==(const CornerRadii&) const = default;
};

}  // namespace brinko
