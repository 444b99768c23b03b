/*
 * Sets the object's own size, either from what its content prefers or from a ratio of width to
 * height.
 */
#include "platform/ui/fitters.h"

#include "platform/scene/rect_transform.h"
#include "platform/ui/axis.h"

namespace brinko {

void ContentFitter::FitSelf() {
  for (const Axis axis : kBothAxes) {
    if (axis == kHorizontal ? fitWidth : fitHeight) {
      SetSizeAlong(object->Rect(), axis, Ui::Measure(*object, axis).preferred);
    }
  }
}

void AspectFitter::FitSelf() {
  // Put as a negation so that NaN is turned away along with zero and negative ratios, before
  // anything is divided by it.
  if (!(aspectRatio > 0)) return;
  RectTransform& rect = object->Rect();
  if (mode == AspectMode::WidthControlsHeight) {
    SetSizeAlong(rect, kVertical, rect.Width() / aspectRatio);
  } else if (mode == AspectMode::HeightControlsWidth) {
    SetSizeAlong(rect, kHorizontal, rect.Height() * aspectRatio);
  } else if (const Ref<Object> parent = object->Parent(); parent && parent->HasRect()) {
    const Vec2 room = parent->Rect().Size();
    // In a parent of 200 by 100, a ratio of 1 gives 100 by 100 when fitting and 200 by 200 when
    // covering.
    const float width = mode == AspectMode::FitInParent ? std::min(room.x, room.y * aspectRatio)
                                                        : std::max(room.x, room.y * aspectRatio);
    rect.SetAnchors(Vec2(0), Vec2(1))
        .SetAnchoredPosition(Vec2(0))
        .SetSize({width, width / aspectRatio});
  }
}

}  // namespace brinko
