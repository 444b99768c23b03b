/*
 * Passes presses on an object's collider on to callbacks and events, and finds the pressed point
 * with a ray from the main camera.
 */
#include "challenges/widgets/touch/press_relays.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace brinko {

void MouseHandler::OnPress() {
  actionOnMouseDown();
  onMouseDown.Emit();
}

void ActionOnMouseClick::OnPress() {
  if (!IsEnabled() || !onClick) return;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Input::PointerPosition()), 100,
                                    1u << object->layer);
  if (!hit) return;
  // Stored before the call, so that `onClick` can read it.
  lastClickedPoint = hit->point;
  onClick(*this);
}

}  // namespace brinko
