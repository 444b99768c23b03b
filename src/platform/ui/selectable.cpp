/*
 * Tracks whether a control is pressed and which one is selected, and tints it to match. The
 * selection lives in the shared `PointerRouter`, so selecting one control first deselects the
 * previous one.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/internal/pointer_router.h"

namespace brinko {

bool Selectable::IsInteractable() const {
  return interactable && IsLive() && CanvasGroup::EffectOn(*object).interactable;
}

Ref<Selectable> Selectable::Selected() {
  return World::Get<PointerRouter>().selected;
}

void Selectable::ClearSelection() {
  // Emptied before the call, so `OnDeselect` already finds nothing selected.
  const Ref<Selectable> previous = std::exchange(World::Get<PointerRouter>().selected, nullptr);
  if (previous) previous->OnDeselect();
}

void Selectable::Select() {
  // Selecting it again would call `OnDeselect` and `OnSelect` for no change.
  if (IsSelected()) return;
  ClearSelection();
  World::Get<PointerRouter>().selected = this;
  OnSelect();
}

void Selectable::ApplyTint() {
  const Ref<Graphic> target = targetGraphic ? targetGraphic : object->Get<Graphic>();
  if (!target) return;
  if (!interactable) {
    target->controlTint = colors.disabled;
  } else {
    target->controlTint = IsPressed() ? colors.pressed : colors.normal;
  }
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  *pressed = true;
  Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  *pressed = false;
}

void Selectable::OnDisable() {
  *pressed = false;
  // Comes after `pressed` is cleared, so the pressed colour does not stay behind.
  ApplyTint();
  if (IsSelected()) ClearSelection();
}

}  // namespace brinko
