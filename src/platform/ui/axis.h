#pragma once

namespace brinko {

/// Also the index of that part of a vector.
enum Axis { kHorizontal, kVertical };

inline constexpr Axis kBothAxes[] = {kHorizontal, kVertical};

class RectTransform;

/// Sets the anchors along one axis and keeps those of the other.
void SetAnchorsAlong(RectTransform& rect, Axis axis, float min, float max);
void SetSizeAlong(RectTransform& rect, Axis axis, float size);

}  // namespace brinko
