#pragma once

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {

/// Turns the pointer into the calls of `PressHandler`.
class Presses final : public Service {
 public:
  Presses();

  void DeliverInput() override;

 private:
  Ref<Object> pressed;
  /// Where the press came down, and whether it has moved on from there since, in a drag.
  Vec2 pressedAt{0};
  bool dragged = false;
};

}  // namespace brinko
