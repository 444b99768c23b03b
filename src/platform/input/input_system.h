#pragma once

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace brinko {

/// What `Input` reads and `InputFeed` writes. A service that reads input in its own `DeliverInput`
/// gets this one in its constructor, so that it runs afterwards.
class InputSystem final : public Service {
 public:
  /// Returns false to be tried again in the next frame, holding back those behind it.
  using Report = std::function<bool(InputSystem&)>;

  struct Pointer {
    /// While it is a touch.
    std::optional<int> finger;
    Vec2 position{0};
    Vec2 delta{0};
  };

  void DeliverInput() override;

  // Each of these returns false, and changes nothing, when it has to wait for the next frame.
  bool Press(int finger, Vec2 pixel);
  bool Move(int finger, Vec2 pixel);
  bool Lift(int finger);
  bool MoveMouse(Vec2 pixel);
  bool PressMouse(MouseButton button);
  bool LiftMouse(MouseButton button);
  bool ReleaseAll();

  /// Null when the pointer is not a touch.
  const Touch* PointerTouch() const;

  std::deque<Report> reports;

  std::vector<Touch> touches;
  Pointer pointer;
  std::set<MouseButton> heldButtons;
  Vec2 wheel{0};

  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  std::optional<Rect> textEntryArea;
  std::string clipboard;

  std::optional<GyroscopeReading> gyroscope;
  std::optional<Vec3> acceleration;
  std::optional<Vec3> compass;

 private:
  void ForgetLastFrame();
  Touch* Find(int finger);
  void MovePointer(Vec2 pixel);

  Vec2 mouse{0};
};

}  // namespace brinko
