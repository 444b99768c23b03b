#include "challenges/widgets/touch/joystick.h"

#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko {

void Joystick::StartDrag() {
  dragging = true;
  refp = ball->Position() - Vec3(Input::PointerPosition(), 0);
}

void Joystick::EndDrag() {
  dragging = false;
  // It wakes as it is added, before its knob is given.
  if (ball) ball->SetLocalPosition(Vec3(0));
}

void Joystick::OnEnable() {
  // A stick hidden in the middle of a drag comes back at rest.
  EndDrag();
}

void Joystick::Update() {
  if (!dragging) return;
  ball->SetPosition(refp + Vec3(Input::PointerPosition(), 0));
  const Vec3 offset = ball->LocalPosition();
  if (glm::length(offset) > maxMovRadius) ball->SetLocalPosition(Normalized(offset) * maxMovRadius);
  if (Input::PointerReleased()) EndDrag();
}

Joystick& AddStick(Object& parent, const theme::Place& place) {
  using namespace theme;
  Object& base =
      *AddPanel(parent, "Joystick", place, {.color = kWhite.WithAlpha(0.7f), .radius = kRound})
           .object;
  Joystick& stick = base.Add<Joystick>();
  stick.ball =
      AddPanel(base, "Ball", {.spanX = 0.5f, .spanY = 0.5f}, {.color = kBlue, .radius = kRound})
          .object;
  // The knob's parent is the base, whose local units are canvas units.
  stick.maxMovRadius = Units(place.w) * 0.35f;
  return stick;
}

}  // namespace brinko
