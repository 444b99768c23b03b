#pragma once

#include "platform/scene/object.h"
#include "platform/scene/tween.h"

namespace brinko::theme {

/// Squeezes its object a little while a finger is on it. It takes no pointer events, and works on
/// top of whatever scale a script or tween gives the object.
class PressEffect final : public Component {
 public:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool IsTouched() const;
  void Squeeze(float amount);

  bool held = false;
  float factor = 1;
  Vec3 restScale{1};
};

/// Tilts the object to and fro for half a second, as an answer card does when it is the wrong one,
/// and leaves it upright.
Tween Wobble(Object& object);

}  // namespace brinko::theme
