#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brinko {

/// Carries its object from one local position to another, a little at each physics step.
class MoveObjectAB final : public Component {
 public:
  /// Switch it on after `SetPosition`.
  bool run = false;
  Vec3 posB{0};
  /// Units a second.
  float speed = 0.5f;

  /// With `changeScale` the object grows from nothing to its present size. On arrival the whole
  /// object goes with `destroyObj`, and otherwise only this component.
  void SetPosition(Vec3 from, Vec3 to, float unitsPerSecond, bool changeScale, bool destroyObj);
  /// One step of a growth that adds 1 to the scale in that many seconds.
  void ChangeScale(float seconds);

  void OnEnable() override { moving = Run(Move()); }
  void OnDisable() override { moving.Stop(); }

 private:
  Task Move();

  TaskHandle moving;
  float fullScale = 1;
  bool grows = false;
  bool destroysObject = false;
};

}  // namespace brinko
