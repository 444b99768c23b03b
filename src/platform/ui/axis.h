#pragma once

#include "platform/base/math.h"

namespace brinko {

/// Also the index of that part of a vector.
enum Axis { kHorizontal, kVertical };

inline constexpr Axis kBothAxes[] = {kHorizontal, kVertical};

inline Axis Across(Axis axis) {
  return axis == kHorizontal ? kVertical : kHorizontal;
}

class Object;
class RectTransform;

/// Sets the anchors along one axis and keeps those of the other.
void SetAnchorsAlong(RectTransform& rect, Axis axis, float min, float max);
void SetSizeAlong(RectTransform& rect, Axis axis, float size);
/// Where a pixel lies along an element: 0 at its left or bottom edge, 1 at the other, and beyond.
float ShareAlong(const Object& element, Axis axis, Vec2 pixel);

}  // namespace brinko
