#pragma once

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace brinko {

/// Of the toggles below its object, at most one is on.
class ToggleGroup final : public Component {
 public:
  /// Whether a tap on the one that is on turns it off.
  bool allowSwitchOff = false;
};

class Toggle final : public Selectable, public ClickHandler {
 public:
  /// Active while the toggle is on.
  Ref<Object> checkmark;
  Event<bool> onValueChanged;

  bool IsOn() const { return on; }
  /// A change fires `onValueChanged`, from code too.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  void Start() override;
  void OnClick(const PointerEvent& event) override;

 private:
  void Change(bool value, bool notify);

  bool on = false;
};

}  // namespace brinko
