/*
 * Wraps what a device did in a function on the InputSystem and adds it to the world's queue, so
 * nothing changes during the call itself. The function's result tells whether the report is done;
 * touches and mouse buttons leave that answer to the InputSystem, while the wheel, keys, text and
 * sensors are done at once.
 */
#include "platform/input/input_feed.h"

#include "platform/input/input_system.h"

namespace brinko::InputFeed {
namespace {

void Queue(InputSystem::Report report) {
  World::Get<InputSystem>().reports.push_back(std::move(report));
}

/// For a change that never has to wait.
template <class Change>
void QueueChange(Change change) {
  Queue([change = std::move(change)](InputSystem& input) {
    change(input);
    return true;
  });
}

}  // namespace

void TouchDown(int finger, Vec2 pixel) {
  // Captured by value, since the report runs after this call has returned.
  Queue([=](InputSystem& input) { return input.Press(finger, pixel); });
}

void TouchMove(int finger, Vec2 pixel) {
  Queue([=](InputSystem& input) { return input.Move(finger, pixel); });
}

void TouchUp(int finger) {
  Queue([=](InputSystem& input) { return input.Lift(finger); });
}

void MouseMove(Vec2 pixel) {
  Queue([=](InputSystem& input) { return input.MoveMouse(pixel); });
}

void MouseDown(MouseButton button) {
  Queue([=](InputSystem& input) { return input.PressMouse(button); });
}

void MouseUp(MouseButton button) {
  Queue([=](InputSystem& input) { return input.LiftMouse(button); });
}

void Wheel(Vec2 notches) {
  // Added up, because several reports may fall in one frame.
  QueueChange([=](InputSystem& input) { input.wheel += notches; });
}

void KeyDown(Key key) {
  QueueChange([=](InputSystem& input) {
    // A repeat finds the key already held and is no new press, but still types: three reports of a
    // held Backspace make one press and three keystrokes.
    if (input.heldKeys.insert(key).second) input.pressedKeys.insert(key);
    input.keystrokes.push_back({.key = key});
  });
}

void KeyUp(Key key) {
  QueueChange([=](InputSystem& input) { input.heldKeys.erase(key); });
}

void Text(std::string utf8) {
  // A keystroke with empty text would be read as a press of Key::Other.
  if (utf8.empty()) return;
  QueueChange([utf8 = std::move(utf8)](InputSystem& input) {
    // The finished text takes the place of what was being composed.
    input.composition.clear();
    input.keystrokes.push_back({.text = utf8});
  });
}

void Composition(std::string utf8) {
  QueueChange([utf8 = std::move(utf8)](InputSystem& input) { input.composition = utf8; });
}

void Gyroscope(GyroscopeReading reading) {
  QueueChange([=](InputSystem& input) { input.gyroscope = reading; });
}

void Acceleration(Vec3 g) {
  QueueChange([=](InputSystem& input) { input.acceleration = g; });
}

void Compass(Vec3 field) {
  QueueChange([=](InputSystem& input) { input.compass = field; });
}

void ReleaseAll() {
  // Queued behind the earlier reports, so that a press still waiting cannot come after it and stay
  // held.
  Queue(&InputSystem::ReleaseAll);
}

bool IsDrained() {
  return World::Get<InputSystem>().reports.empty();
}

}  // namespace brinko::InputFeed
