/*
 * Places the handle by its anchors in each frame, and turns touches on the track into a value.
 */
#include "platform/ui/scrollbar.h"

#include "platform/scene/rect_transform.h"

namespace brinko {

void Scrollbar::LateUpdate() {
  if (!handle) return;
  const float length = Clamp01(size);
  const float start = Clamp01(value) * (1 - length);
  SetAnchorsAlong(handle->Rect(), axis, start, start + length);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (event.over != handle) OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!IsInteractable() || !handle || size >= 1) return;
  // Centres the handle on the touch: with size 0.2, a touch at 0.9 gives (0.9 - 0.1) / 0.8 = 1.
  value = Clamp01((ShareAlong(*handle->Parent(), axis, event.position) - size / 2) / (1 - size));
  onMoved.Emit(value);
}

}  // namespace brinko
