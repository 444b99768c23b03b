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
};

}  // namespace brinko
