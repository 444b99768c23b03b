/*
 * Writes the tablet or phone limits into the label, which must already be on the object when this
 * component wakes.
 */
#include "shell/widgets/ui_text_size.h"

#include "core/brinko_info.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace brinko {

void UITextSize::Wake() {
  const Limits limits = BrinkoInfo::IsTablet() ? tablet : phone;
  Label& label = *object->Get<Label>();
  label.maxSize = limits.largest;
  if (limits.smallest > 0) label.minSize = limits.smallest;
  DestroyComponent();
}

}  // namespace brinko
