/*
 * Switches a toggle on or off and, within a group, switches the others off first.
 */
#include "platform/ui/toggle.h"

namespace brinko {

void Toggle::SetOn(bool value) {
  Change(value, true);
}

void Toggle::SetOnSilently(bool value) {
  Change(value, false);
}

void Toggle::Change(bool value, bool notify) {
  // Done even without a change, so that `Start` brings the checkmark into line.
  if (checkmark) checkmark->SetActive(value);
  if (std::exchange(on, value) == value) return;
  if (const Ref<ToggleGroup> group = object->GetInParents<ToggleGroup>(); group && on) {
    for (const Ref<Toggle>& other : group->object->GetAllInChildren<Toggle>(Search::All)) {
      // These calls pass false, so they do not go through the group again.
      if (other.Get() != this) other->Change(false, notify);
    }
  }
  if (notify) onValueChanged.Emit(value);
}

void Toggle::Start() {
  SetOnSilently(on);
}

void Toggle::OnClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  const Ref<ToggleGroup> group = object->GetInParents<ToggleGroup>();
  if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

}  // namespace brinko
