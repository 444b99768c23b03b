#pragma once

#include <string>

#include "platform/input/input.h"

/// How the window and the driver report what the devices did. Reports are queued and take effect,
/// in order, in the input phase of the next frames. Pixels count from the bottom left corner.
namespace brinko::InputFeed {

/// `finger` is any number from 0 up that tells the fingers apart.
void TouchDown(int finger, Vec2 pixel);
void TouchMove(int finger, Vec2 pixel);
/// Lifts the finger where it last was.
void TouchUp(int finger);

void MouseMove(Vec2 pixel);
void MouseDown(MouseButton button);
void MouseUp(MouseButton button);
void Wheel(Vec2 notches);

/// Again for each repeat of a held key.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string utf8);
void Composition(std::string utf8);

/// A sensor exists from its first reading on.
void Gyroscope(GyroscopeReading reading);
void Acceleration(Vec3 g);
void Compass(Vec3 field);

/// Cancels every touch and lets go of every key, as when the window loses the focus.
void ReleaseAll();

/// Whether every report has taken effect.
bool IsDrained();

}  // namespace brinko::InputFeed
