/*
 * Builds a joystick and moves its knob with the first touch. Pressing down only sets a flag;
 * Update then places the knob, and letting go centres it. The axes are read from the knob's local
 * position.
 */
#include "challenges/widgets/touch/canvas_joystick.h"

#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {

void CanvasJoystick::Start() {
  const Vec2 area = object->Rect().Size();
  // An area 300 wide gives a base of 75, a knob of 25 and a reach of 75.
  const float side = area.x / 4;
  Object& base = *stick->Parent();
  base.Rect().SetSize(Vec2(side));
  stick->Rect().SetSize(Vec2(side / 3));
  radius = side;
  if (autoPositionBottomLeft)
    base.Parent()->Rect().SetAnchoredPosition(Vec2(side, 1.5f * side) - area / 2.0f);
}

void CanvasJoystick::Update() {
  if (!dragging || Input::TouchCount() == 0) return;
  // Measured afresh from the base's centre in each frame, so the knob sits on the touch or, beyond
  // the reach, in its direction.
  stick->SetPosition(
      MoveTowards(stick->Parent()->Position(), Vec3(Input::GetTouch(0).position, 0), radius));
}

void CanvasJoystick::OnPointerUp(const PointerEvent&) {
  dragging = false;
  // At zero, GetAxis reports no movement.
  stick->SetLocalPosition(Vec3(0));
}

CanvasJoystick& AddJoystick(Object& parent) {
  using namespace theme;
  Object& area = AddBox(parent, "Joystick");
  Object& frame = AddBox(area, "Frame", {.w = 45, .h = 45});
  Object& base = *AddPanel(frame, "Base", {.w = 45, .h = 45},
                           {.color = kWhite.WithAlpha(0.8f), .radius = kRound})
                      .object;
  AddBorder(base, kSky, kRound, 2);

  CanvasJoystick& joystick = area.Add<CanvasJoystick>();
  // Start reads the stick and the placement flag, so both must be set before it runs. It also
  // replaces the sizes of base and knob given here.
  joystick.stick =
      AddPanel(base, "Stick", {.w = 15, .h = 15}, {.color = kBlue, .radius = kRound}).object;
  joystick.autoPositionBottomLeft = true;
  return joystick;
}

}  // namespace brinko
