#pragma once

#include "platform/scene/object.h"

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

}  // namespace brinko::theme
