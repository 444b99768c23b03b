/*
 * Turns queued input reports into the state of one frame. DeliverInput first clears what lasts a
 * single frame, then runs reports from the front until one returns false. That one stays in front,
 * so order is kept and a quick tap still spreads over several frames. The mouse is played as
 * touches too, through the same Press, Move and Lift as fingers.
 */
#include "platform/input/input_system.h"

#include "platform/scene/screen.h"

namespace brinko {
namespace {

// The left button holds the first of these, the right button the other two, as a pinch about the
// screen's centre.
constexpr int kMouseFinger = -1;
constexpr int kPinchFinger = -2;
constexpr int kMirroredFinger = -3;

Vec2 Mirrored(Vec2 pixel) {
  return Screen::Size() - pixel;
}

}  // namespace

void InputSystem::DeliverInput() {
  ForgetLastFrame();
  while (!reports.empty() && reports.front()(*this)) {
    reports.pop_front();
  }
}

void InputSystem::ForgetLastFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  // Must follow the erasing above: once its touch is gone the pointer is free to follow the mouse
  // again.
  if (!PointerTouch()) pointer.finger.reset();
  pointer.delta = Vec2(0);
  wheel = Vec2(0);
  pressedKeys.clear();
  keystrokes.clear();
}

Touch* InputSystem::Find(int finger) {
  const auto found = std::ranges::find(touches, finger, &Touch::finger);
  return found == touches.end() ? nullptr : &*found;
}

const Touch* InputSystem::PointerTouch() const {
  // It came down on an empty screen, so it is the oldest.
  return !touches.empty() && touches.front().finger == pointer.finger ? &touches.front() : nullptr;
}

void InputSystem::MovePointer(Vec2 pixel) {
  pointer.delta += pixel - pointer.position;
  pointer.position = pixel;
}

bool InputSystem::Press(int finger, Vec2 pixel) {
  // A lifted touch is still listed, so a press now could neither reuse its finger nor find the
  // list empty and become the pointer.
  if (std::ranges::any_of(touches, &Touch::IsLifted)) return false;
  if (Find(finger)) return true;
  if (touches.empty()) pointer = {.finger = finger, .position = pixel};
  touches.push_back({.finger = finger, .position = pixel});
  return true;
}

bool InputSystem::Move(int finger, Vec2 pixel) {
  Touch* touch = Find(finger);
  if (!touch || touch->IsLifted() || touch->position == pixel) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Moved;
  // Several moves in a frame add up: from x 10 to 13 to 18 gives 8.
  touch->delta += pixel - touch->position;
  touch->position = pixel;
  if (pointer.finger == finger) MovePointer(pixel);
  return true;
}

bool InputSystem::Lift(int finger) {
  Touch* touch = Find(finger);
  if (!touch || touch->IsLifted()) return true;
  // A press and its lift thus fall in different frames, Began and then Ended.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = TouchPhase::Ended;
  return true;
}

bool InputSystem::MoveMouse(Vec2 pixel) {
  if (!Move(kMouseFinger, pixel) || !Move(kPinchFinger, pixel)) return false;
  Move(kMirroredFinger, Mirrored(pixel));
  mouse = pixel;
  if (!pointer.finger) MovePointer(pixel);
  return true;
}

bool InputSystem::PressMouse(MouseButton button) {
  if (button == MouseButton::Left && !Press(kMouseFinger, mouse)) return false;
  if (button == MouseButton::Right) {
    if (!Press(kPinchFinger, mouse)) return false;
    // Needs no check: no touch was lifted a line ago, so this press cannot be refused.
    Press(kMirroredFinger, Mirrored(mouse));
  }
  heldButtons.insert(button);
  return true;
}

bool InputSystem::LiftMouse(MouseButton button) {
  if (button == MouseButton::Left && !Lift(kMouseFinger)) return false;
  if (button == MouseButton::Right && !(Lift(kPinchFinger) && Lift(kMirroredFinger))) return false;
  heldButtons.erase(button);
  return true;
}

bool InputSystem::ReleaseAll() {
  if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
  for (Touch& touch : touches) {
    if (!touch.IsLifted()) touch.phase = TouchPhase::Cancelled;
  }
  heldButtons.clear();
  heldKeys.clear();
  return true;
}

}  // namespace brinko
