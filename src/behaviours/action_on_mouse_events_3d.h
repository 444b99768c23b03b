#pragma once

#include "platform/physics/handlers.h"
#include "platform/scene/event.h"

namespace brinko {

/// Passes on a press on its object's collider.
class ActionOnMouseEvents3D final : public Component, public PressHandler {
 public:
  Event<> actionOnMouseDown;

  void OnPress() override { actionOnMouseDown.Emit(); }
};

}  // namespace brinko
