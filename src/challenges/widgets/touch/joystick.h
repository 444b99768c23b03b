#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/place.h"

namespace brinko {

/// A knob that is dragged within its round base, for steering a toy.
class Joystick final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public DragHandler {
 public:
  Ref<Object> ball;

  /// Together within the unit circle; 0 at rest.
  float X() const { return deflection.x; }
  float Y() const { return deflection.y; }

  void OnPointerDown(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Deflect(Vec2(0)); }
  void OnDisable() override { Deflect(Vec2(0)); }

 private:
  float Reach() const;
  void Deflect(Vec2 amount);

  Vec2 deflection{0};
};

Joystick& AddStick(Object& parent, const theme::Place& place);

}  // namespace brinko
