#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Lowers its object's music while a target is in view or a challenge runs, and raises it after. A
/// fall or a rise that is interrupted waits, and is finished before the other begins.
class BrinkoProgressiveBackgroundMusic final : public Component {
 public:
  /// The lowered volume, as a percentage of the first.
  float CHANGE_PERCENTAGE = 40;

  void Start() override;
  void Update() override;

 private:
  float fullVolume = 1;
  bool lowering = true;
};

}  // namespace brinko
