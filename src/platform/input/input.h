#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/base/math.h"

namespace brinko {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse while its left button is held. It begins, moves and ends in different
/// frames however quick it was. Positions are in pixels from the screen's bottom left corner.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// In canvas units: how far a child's finger wobbles in a tap. A press that moves further drags.
constexpr float kTapWobble = 4;

enum class MouseButton { Left, Right, Middle };

enum class Key {
  /// Any key not named here.
  Other,
  Backspace,
  Delete,
  Enter,
  Escape,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
  Alt,
};

/// Typed text (UTF-8), or, when that is empty, the press or repeat of a key.
struct Keystroke {
  std::string text;
  Key key = Key::Other;
};

/// The change of a two-finger gesture since the last frame.
struct Pinch {
  /// Above 1 when the fingers part.
  float scale = 1;
  /// In degrees, anticlockwise.
  float twist = 0;
};

struct GyroscopeReading {
  Quat attitude = kNoRotation;
  /// In radians a second about each of the device's axes.
  Vec3 rotationRate{0};
};

/// The state of the input devices in this frame.
namespace Input {

/// Oldest first, with those lifted in this frame. Dragging with the right mouse button makes two
/// touches: one at the pointer and its mirror image through the centre of the screen.
std::span<const Touch> Touches();
int TouchCount();
/// Throws when there is none.
Touch GetTouch(int index);

/// The pointer is the touch that came down on an empty screen, and otherwise the mouse.
Vec2 PointerPosition();
Vec2 PointerDelta();
/// `PointerDelta` as look-around code wants it: about 1 for every ten pixels of the tablet.
Vec2 PointerAxes();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool IsHeld(MouseButton button);
/// In notches; y is positive away from the user.
Vec2 Wheel();
/// From the first two touches, or from the wheel: it zooms, and with Shift it twists.
Pinch GetPinch();

bool IsHeld(Key key);
bool WasPressed(Key key);
/// Those of this frame, in order.
std::span<const Keystroke> Keystrokes();
/// What an input method is still composing.
const std::string& Composition();
/// Where on the screen text is being entered; the window takes text only while there is a place.
std::optional<Rect> TextEntryArea();
void SetTextEntryArea(std::optional<Rect> pixels);
/// Text put on the system clipboard; the window hands it over, and without one it stays here.
void SetClipboardText(std::string text);
const std::string& ClipboardText();

/// Each is empty on a device without that sensor.
std::optional<GyroscopeReading> Gyroscope();
/// In g, gravity included.
std::optional<Vec3> Acceleration();
/// The raw magnetic field.
std::optional<Vec3> Compass();

}  // namespace Input

}  // namespace brinko
