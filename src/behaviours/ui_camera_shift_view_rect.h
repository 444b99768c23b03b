#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brinko {

/// Gives its object's camera less of the screen, and cuts the picture off in place of squashing it.
class UICameraShiftViewRect final : public Component {
 public:
  /// The shares of the screen to give up: at the right and top, or when negative at the left and
  /// bottom.
  Vec2 offset{0};

  void SetPositionInCamera(Vec2 shift);

  void LateUpdate() override { SetPositionInCamera(offset); }
};

}  // namespace brinko
