#pragma once

#include "platform/scene/component.h"

namespace brinko {

class RenderQueue;

/// A component that puts something on the screen. It is asked only in frames that are drawn, and
/// only while it is enabled on an active object, in the order of the tree. Most frames of a test
/// are not drawn, so neither call may change anything that logic depends on.
class Drawable : public Component {
 public:
  /// Once for each camera that sees the object's layer; the queue tells which.
  virtual void Draw(RenderQueue&) {}
  /// Once, after all cameras. The world is in screen pixels from the bottom left, and z is ignored.
  virtual void DrawOverlay(RenderQueue&) {}
};

}  // namespace brinko
