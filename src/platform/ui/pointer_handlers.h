#pragma once

#include "platform/base/math.h"
#include "platform/scene/ref.h"

// A live component gets pointer events by implementing these interfaces.
//
// A touch goes to the topmost graphic that takes touches, and from there up the tree: the press to
// the nearest object that handles down, up or click, and the drag to the nearest that handles any
// drag event. If those are two objects, the start of the drag ends the press, with an up and no
// click. The order is enter, down, begin drag, drag, up, click, drop, end drag, exit.
namespace brinko {

class Object;

enum class PointerEventType {
  Enter,
  Exit,
  Down,
  Up,
  Click,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll
};

/// Positions are in screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// In notches of the wheel.
  Vec2 scroll{0};
  bool dragging = false;
  /// The object of the topmost graphic under the pointer.
  Ref<Object> over;
  /// The objects that took the press and the drag.
  Ref<Object> pressed;
  Ref<Object> dragged;
};

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// The pressed object gets the release wherever it happens.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// A release over the object that was pressed.
class ClickHandler {
 public:
  virtual void OnClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A held touch comes onto or leaves the object or anything below it.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each frame in which the pointer moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// A drag ends over the object. What is dragged must let touches pass for that.
class DropHandler {
 public:
  virtual void OnDrop(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace brinko
