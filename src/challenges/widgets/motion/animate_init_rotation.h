#pragma once

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/scene/object.h"

namespace brinko {

/// Turns its object, in its first frames, from the rotation that it wakes with to `rotation`. Each
/// angle is blended by itself, so 350 to 10 goes the long way.
class AnimateInitRotation final : public Component {
 public:
  float duration = 1;
  Vec3 rotation{0};
  LERP_TYPE rotationType = LERP_TYPE::LINEAR;
  bool destroyScriptOnFinish = false;

  /// Both replace the turn that is under way.
  void RestartRotationAnimation() { RunInstead(*this, rotating, Open()); }
  void RestartToInitialRotationAnimated(float seconds);

  void Wake() override { initialRotation = object->Euler(); }
  void Start() override { RestartRotationAnimation(); }

 private:
  Task Open();

  Vec3 initialRotation{0};
  TaskHandle rotating;
};

}  // namespace brinko
