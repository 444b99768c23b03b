#include "platform/ui/axis.h"

#include "platform/scene/rect_transform.h"
#include "platform/ui/queries.h"

namespace brinko {

void SetAnchorsAlong(RectTransform& rect, Axis axis, float min, float max) {
  Vec2 lower = rect.AnchorMin();
  Vec2 upper = rect.AnchorMax();
  lower[axis] = min;
  upper[axis] = max;
  rect.SetAnchors(lower, upper);
}

void SetSizeAlong(RectTransform& rect, Axis axis, float size) {
  // Rounding must not count as a change, or a fitter would keep the layout dirty for ever.
  constexpr float kTolerance = 1e-3f;
  const float change = size - rect.Size()[axis];
  if (std::abs(change) < kTolerance) return;
  Vec2 delta = rect.SizeDelta();
  delta[axis] = size - (rect.Size()[axis] - delta[axis]);
  rect.SetSizeDelta(delta);
}

float ShareAlong(const Object& element, Axis axis, Vec2 pixel) {
  const Rect rect = element.Rect().LocalRect();
  const std::optional<Vec2> point = Ui::ScreenToLocal(element, pixel);
  if (!point || rect.size[axis] == 0) return 0;
  return ((*point)[axis] - rect.min[axis]) / rect.size[axis];
}

}  // namespace brinko
