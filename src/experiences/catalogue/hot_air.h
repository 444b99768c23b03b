#pragma once

#include "content/experience.h"
#include "content/move_object_ab.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// The hot-air balloon, which roars at every tap and, at the first, sails off to one side and is
/// gone when it gets there. Its model carries it wherever a scene places the balloon.
class HotAir final : public Experience, public PressHandler {
 public:
  /// Where it sails to, in its parent's units, and how fast.
  static constexpr Vec3 kAway{-3, 0.55f, 0.3f};
  static constexpr float kSpeed = 0.3f;

  /// It has not been sent away yet.
  bool oneTime = true;
  Ref<MoveObjectAB> ab;

  void Start() override;
  void OnPress() override;
};

/// Makes every copy of the balloon's model a `HotAir` that answers taps on its envelope.
void RegisterHotAir();

}  // namespace brinko
