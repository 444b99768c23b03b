#include "challenges/widgets/touch/joystick.h"

#include "platform/scene/screen.h"
#include "theme/surfaces.h"

namespace brinko {

float Joystick::Reach() const {
  return object->Rect().Width() * 0.35f;
}

void Joystick::OnDrag(const PointerEvent& event) {
  const Vec2 pull = (event.position - event.pressPosition) / Screen::PixelsPerUnit() / Reach();
  Deflect(glm::length(pull) > 1 ? Normalized(pull) : pull);
}

void Joystick::Deflect(Vec2 amount) {
  deflection = amount;
  ball->Rect().SetAnchoredPosition(amount * Reach());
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
  return stick;
}

}  // namespace brinko
