#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/place.h"

namespace brinko {

/// A knob that is dragged within its round base, for steering a toy. The knob follows the finger
/// from where it was pressed, without jumping to it, and stays on the rim when the finger goes
/// further; lifting the finger anywhere brings it back to the centre.
class Joystick final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  /// The knob; its local position is the stick's offset from the centre.
  Ref<Object> ball;
  /// How far the knob may go from the centre, in its parent's local units.
  float maxMovRadius = 0.1f;
  bool dragging = false;
  /// From the pointer to the knob, at the start of the drag.
  Vec3 refp{0};

  /// Within -1 and 1, together within the unit circle, and 0 while no drag is under way.
  float X() const { return dragging ? ball->LocalPosition().x / maxMovRadius : 0; }
  float Y() const { return dragging ? ball->LocalPosition().y / maxMovRadius : 0; }

  void StartDrag();
  void EndDrag();

  void OnPointerDown(const PointerEvent&) override { StartDrag(); }
  /// Lifting the finger is also seen in `Update`, wherever it happens.
  void OnPointerUp(const PointerEvent&) override {}
  void OnEnable() override;
  void Update() override;
};

Joystick& AddStick(Object& parent, const theme::Place& place);

}  // namespace brinko
