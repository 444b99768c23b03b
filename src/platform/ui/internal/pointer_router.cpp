/*
 * Follows each finger from touch to lift in a contact, whose event carries the pressed and dragged
 * objects from one frame to the next. A touch first updates what lies under it and the hovering,
 * then goes through press, drag and release as its phase and movement call for. The wheel has an
 * event of its own, tied to no contact.
 */
#include "platform/ui/internal/pointer_router.h"

#include "platform/input/input_system.h"
#include "platform/render/frame.h"
#include "platform/scene/screen.h"
#include "platform/ui/internal/pointer_dispatch.h"
#include "platform/ui/queries.h"

namespace brinko {
namespace {

using enum PointerEventType;

}  // namespace

PointerRouter::PointerRouter() {
  World::Get<InputSystem>();
}

void PointerRouter::DeliverInput() {
  // Lifted contacts stay until the next delivery, so that IsOverUi can still answer for a finger
  // in the frame it left.
  std::erase_if(contacts, [](const auto& entry) { return entry.second.lifted; });
  for (const Touch& touch : Input::Touches()) {
    // What a touch changes is likely to be drawn on GL.
    if (touch.phase == TouchPhase::Began) Frame::ExpectChange();
    Follow(touch);
  }
  if (Input::Wheel() != Vec2(0)) TurnWheel();
}

bool PointerRouter::IsOverUi(int finger) const {
  const auto found = contacts.find(finger);
  return found != contacts.end() && found->second.event.over;
}

void PointerRouter::Follow(const Touch& touch) {
  Contact& contact = contacts[touch.finger];
  PointerEvent& event = contact.event;
  event.finger = touch.finger;
  event.position = touch.position;
  event.delta = touch.delta;
  event.over = Ui::Raycast(touch.position);
  Hover(contact, event.over);

  if (touch.phase == TouchPhase::Began) Press(event);
  if (touch.delta != Vec2(0)) Drag(event);
  if (touch.IsLifted()) {
    Release(event, touch.phase == TouchPhase::Cancelled);
    Hover(contact, nullptr);
    contact.lifted = true;
  }
}

void PointerRouter::Press(PointerEvent& event) {
  event.pressPosition = event.position;
  event.pressed = NearestHandler(event.over, kPressEvents);
  // Comes before Down, so that the old selection is cleared before a handler of this press can
  // make a new one. A press on nothing clears it too.
  if (selected && selected->object != event.pressed) Selectable::ClearSelection();
  event.dragged = NearestHandler(event.over, kDragEvents);
  Dispatch(event.pressed, Down, event);
}

void PointerRouter::Drag(PointerEvent& event) {
  if (!event.dragged) return;
  if (!event.dragging) {
    const float travelled = glm::distance(event.position, event.pressPosition);
    // Measured straight from the press, not along the path: 15 pixels out and 15 back count as 0.
    // Once `dragging` is set, coming back no longer matters.
    if (travelled < kTapWobble * Screen::PixelsPerUnit()) return;
    event.dragging = true;
    Dispatch(event.dragged, BeginDrag, event);
    // The drag takes the press away from another object: that one gets its Up now, and the emptied
    // reference keeps Release from sending it a second Up or a Click.
    if (event.pressed != event.dragged) {
      Dispatch(event.pressed, Up, event);
      event.pressed = nullptr;
    }
  }
  Dispatch(event.dragged, PointerEventType::Drag, event);
}

void PointerRouter::Release(const PointerEvent& event, bool cancelled) {
  // Settled before Up is sent, as its handlers may change what would be found here.
  const bool clicks = !cancelled && NearestHandler(event.over, kPressEvents) == event.pressed;
  Dispatch(event.pressed, Up, event);
  if (clicks) Dispatch(event.pressed, Click, event);
  if (!event.dragging) return;
  if (!cancelled) DispatchUpwards(event.over, Drop, event);
  Dispatch(event.dragged, EndDrag, event);
}

void PointerRouter::Hover(Contact& contact, Ref<Object> over) {
  std::vector<Ref<Object>> now;
  for (Ref<Object> object = over; object; object = object->Parent()) {
    now.push_back(object);
  }
  // Moving from A to B inside P turns the list A, P into B, P: A gets Exit, B gets Enter, and P
  // hears nothing.
  const std::vector<Ref<Object>> before = std::exchange(contact.hovered, now);
  for (const Ref<Object>& object : before) {
    if (std::ranges::find(now, object) == now.end()) Dispatch(object, Exit, contact.event);
  }
  for (const Ref<Object>& object : now) {
    if (std::ranges::find(before, object) == before.end()) Dispatch(object, Enter, contact.event);
  }
}

void PointerRouter::TurnWheel() {
  const Vec2 position = Input::PointerPosition();
  const PointerEvent event{
      .position = position, .scroll = Input::Wheel(), .over = Ui::Raycast(position)};
  DispatchUpwards(event.over, Scroll, event);
}

}  // namespace brinko
