/*
 * Recolours a button's face, shadow and label to match its state. New values of `colorEnabled` or
 * `colorDisabled` show only after the next `SetEnable`. The object needs an `Image` and a
 * `Shadow`, while the label is optional.
 */
#include "shell/widgets/ui_button.h"

#include "platform/ui/effects.h"
#include "theme/theme.h"

namespace brinko {

void UIButton::SetEnable(bool enable) {
  isEnable = enable;
  const Color color = enable ? colorEnabled : colorDisabled;
  object->Get<Image>()->color = color;
  object->Get<Shadow>()->color = theme::Darker(color, enable ? 0.35f : 0.15f);
  if (const Ref<Label> label = object->GetInChildren<Label>()) {
    label->color = enable ? theme::TextOn(color) : theme::kSoftInk;
  }
}

}  // namespace brinko
