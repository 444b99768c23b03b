#pragma once

#include "challenges/widgets/helpers/callback.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Turns presses on its object's collider into events.
class MouseHandler final : public Component, public PressHandler {
 public:
  /// Called before `onMouseDown`.
  Callback<> actionOnMouseDown;
  Event<> onMouseDown;
  Event<> onMouseUp;

  void OnPress() override;
  void OnRelease() override { onMouseUp.Emit(); }
};

/// Tells where its object was pressed, within 100 units of the main camera.
class ActionOnMouseClick final : public Component, public PressHandler {
 public:
  Callback<ActionOnMouseClick&> onClick;
  Vec3 lastClickedPoint{0};

  void OnPress() override;
};

}  // namespace brinko
