/*
 * Answers questions about this frame from the world's InputSystem. Apart from the setters for the
 * text area and the clipboard, the functions here just read that state.
 */
#include "platform/input/input.h"

#include "platform/base/errors.h"
#include "platform/input/input_system.h"
#include "platform/scene/screen.h"

namespace brinko::Input {
namespace {

constexpr float kAxisPerUnit = 0.27f;
constexpr float kZoomPerNotch = 1.1f;
constexpr float kTwistPerNotch = 10;

InputSystem& State() {
  return World::Get<InputSystem>();
}

}  // namespace

std::span<const Touch> Touches() {
  // A view of the system's own list, so copy a touch that must outlast the frame.
  return State().touches;
}

int TouchCount() {
  return Count(Touches());
}

Touch GetTouch(int index) {
  return At(Touches(), index);
}

Vec2 PointerPosition() {
  return State().pointer.position;
}

Vec2 PointerDelta() {
  return State().pointer.delta;
}

Vec2 PointerAxes() {
  // With 2 pixels to a unit, a move of 20 pixels is 10 units and gives 2.7.
  return PointerDelta() / Screen::PixelsPerUnit() * kAxisPerUnit;
}

bool PointerPressed() {
  const Touch* touch = State().PointerTouch();
  // Null when no touch is the pointer, as while the mouse merely hovers.
  return touch && touch->phase == TouchPhase::Began;
}

bool PointerHeld() {
  const Touch* touch = State().PointerTouch();
  // Already true in the frame of the press, and false in that of the release.
  return touch && !touch->IsLifted();
}

bool PointerReleased() {
  const Touch* touch = State().PointerTouch();
  return touch && touch->IsLifted();
}

bool IsHeld(MouseButton button) {
  return State().heldButtons.contains(button);
}

Vec2 Wheel() {
  return State().wheel;
}

Pinch GetPinch() {
  const std::span<const Touch> touches = Touches();
  if (touches.size() < 2) {
    if (IsHeld(Key::Shift)) return {.twist = Wheel().y * kTwistPerNotch};
    // A still wheel gives 1, no change; two notches give 1.21, and two back undo them.
    return {.scale = std::pow(kZoomPerNotch, Wheel().y)};
  }
  const Vec2 now = touches[1].position - touches[0].position;
  // Takes this frame's movement off again to get last frame's vector. Fingers now 110 pixels apart
  // that parted by 10 were 100 apart, so the scale is 1.1.
  const Vec2 before = now - (touches[1].delta - touches[0].delta);
  // Fingers less than a pixel apart give no steady direction, and a length of zero would spoil the
  // division.
  if (glm::length(now) < 1 || glm::length(before) < 1) return {};
  return {.scale = glm::length(now) / glm::length(before), .twist = SignedAngle(before, now)};
}

bool IsHeld(Key key) {
  return State().heldKeys.contains(key);
}

bool WasPressed(Key key) {
  return State().pressedKeys.contains(key);
}

std::span<const Keystroke> Keystrokes() {
  return State().keystrokes;
}

const std::string& Composition() {
  return State().composition;
}

std::optional<Rect> TextEntryArea() {
  return State().textEntryArea;
}

void SetTextEntryArea(std::optional<Rect> pixels) {
  State().textEntryArea = pixels;
}

void SetClipboardText(std::string text) {
  State().clipboard = std::move(text);
}

const std::string& ClipboardText() {
  return State().clipboard;
}

std::optional<GyroscopeReading> Gyroscope() {
  return State().gyroscope;
}

std::optional<Vec3> Acceleration() {
  return State().acceleration;
}

std::optional<Vec3> Compass() {
  return State().compass;
}

}  // namespace brinko::Input
