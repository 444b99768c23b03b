#pragma once

#include "platform/base/math.h"
#include "platform/ui/layout_size.h"

namespace brinko {

class Object;
class RectTransform;

/// Sets the anchors along one axis and keeps those of the other.
void SetAnchorsAlong(RectTransform& rect, Axis axis, float min, float max);
void SetSizeAlong(RectTransform& rect, Axis axis, float size);
/// Where a pixel lies along an element: 0 at its left or bottom edge, 1 at the other, and beyond.
float ShareAlong(const Object& element, Axis axis, Vec2 pixel);

}  // namespace brinko
