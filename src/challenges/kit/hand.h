#pragma once

#include "shell/hand_hint.h"

namespace brinko::kit {

/// The hand that many games show: for 2 s a pass, tilted 25 degrees, looping, one at a
/// time.
class Hand final {
 public:
  void Show(Ref<Object> from, Ref<Object> to, HHMode mode = HHMode::DRAG);
  void Hide();

 private:
  Ref<Object> shown;
};

}  // namespace brinko::kit
