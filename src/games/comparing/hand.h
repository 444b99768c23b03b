#pragma once

#include "shell/hand_hint.h"

namespace brinko::comparing {

/// The hand that the comparing games show: for 2 s a pass, tilted 25 degrees, looping, one at a
/// time.
class Hand final {
 public:
  void Show(Ref<Object> from, Ref<Object> to, HHMode mode = HHMode::DRAG);
  void Hide();

 private:
  Ref<Object> shown;
};

}  // namespace brinko::comparing
