/*
 * Passes a click on to the listeners of `onClick`, but only while the button is interactable.
 */
#pragma once

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace brinko {

class Button final : public Selectable, public ClickHandler {
 public:
  Event<> onClick;

  void OnClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Emit();
  }
};

}  // namespace brinko
