#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// Scales and turns a flat thing on the screen with two fingers while it is selected: the fingers
/// parting grow it, and turning them turns it with them. With a mouse the wheel does it, and
/// turns it with Shift held.
class TouchGesture final : public Component {
 public:
  /// Set while the thing is held, by whoever lets the child hold it.
  bool selected = false;

  void Update() override;
};

}  // namespace brinko
