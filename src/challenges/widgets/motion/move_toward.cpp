/*
 * Drives a walk in stages from Update: it waits for the animator's walking state, lets Walk
 * advance until the waypoints run out, turns towards the optional view object, and then removes
 * the component.
 */
#include "challenges/widgets/motion/move_toward.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/motion/aiming.h"
#include "platform/scene/time.h"

namespace brinko {

void MoveToward::Start() {
  for (const Ref<Collider>& target : targets) {
    target->SetEnabled(true);
  }
}

void MoveToward::Update() {
  if (!walking) {
    if (!animator->IsInState(walk_animation)) return;
    walking = true;
    animator->speed = animation_speed;
  }
  if (waypoint < Count(targets)) return Walk();
  const Ref<Object> view = finishing_view_direction;
  if (!view || !TurnForward(*object, view->Position(), rotation_speed * Time::Delta()))
    DestroyComponent();
}

void MoveToward::Walk() {
  speed = MoveTowards(speed, walk_speed, FrameShare(time_to_reach_max_speed));
  const Vec3 goal = targets[waypoint]->object->Position();
  const Vec3 position = MoveTowards(object->Position(), goal, speed * Time::Delta());
  object->SetPosition(position);
  // Equality marks the arrival, which relies on MoveTowards returning the goal itself once it is
  // within one step.
  if (position != goal) {
    TurnForward(*object, goal, rotation_speed * Time::Delta());
    return;
  }

  // With three waypoints, the first two emit eventByPoint[0] and [1], if present, and the third
  // emits onAllTargetsReached instead.
  const int reached = waypoint++;
  if (waypoint == Count(targets)) {
    onAllTargetsReached.Emit();
    animator->speed = 1;
  } else if (reached < Count(eventByPoint)) {
    eventByPoint[reached].Emit();
  }
}

}  // namespace brinko
