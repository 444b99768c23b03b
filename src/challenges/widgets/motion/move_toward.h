#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Walks its object through some waypoints, once its animator is in the walking state. It then
/// turns to face a point, and removes itself.
class MoveToward final : public Component {
 public:
  std::vector<Ref<Collider>> targets;
  float walk_speed = 1;
  /// Seconds to gain one unit of speed.
  float time_to_reach_max_speed = 1;
  /// In radians a second.
  float rotation_speed = 1;
  Ref<Object> finishing_view_direction;
  Ref<Animator> animator;
  /// The name of the walking state.
  std::string walk_animation;
  float animation_speed = 2;

  /// For the waypoints before the last.
  std::vector<Event<>> eventByPoint;
  Event<> onAllTargetsReached;

  void Activate() { SetEnabled(true); }

  void Start() override;
  void Update() override;

 private:
  void Walk();

  bool walking = false;
  int waypoint = 0;
  float speed = 0;
};

class ActivateMoveToward final : public Component {
 public:
  std::vector<Ref<MoveToward>> moveScripts;

  void ActivateMovementRoute(int index) { At(moveScripts, index)->Activate(); }
};

}  // namespace brinko
