#pragma once

#include "challenges/kit/state_stack.h"

namespace brinko {
class Animator;
}  // namespace brinko

namespace brinko::NAT_KIN_1_Recycle {

/// The companion of the island. An idle state lies at the bottom of its stack; each motion that the
/// game asks for is pushed over it, pops itself when done and calls the game back. It walks on the
/// ground, around the viewer rather than through it, and while idle it steps out of the way of the
/// waste that the viewer looks at.
class RecyclerCompanion final : public kit::OWS {
 public:
  Ref<Animator> anim;
  /// The viewer, which walks go around.
  Ref<Object> camera_ob;
  Ref<Object> grab_;
  /// The waste most in view; the game sets it every frame.
  Ref<Object> nt;
  /// Set while a piece is being sorted: the companion then stands still.
  bool paused_avoid = false;

  Vec3 forward_vector = kForward;
  /// Degrees a second.
  float max_rot_vel = 4;
  /// A step longer than this is taken even while turning.
  float rot_dis = 1;
  float walk_vel = 1;
  float distance_threshold = 0.1f;
  float avoid_radius = 1;
  /// Degrees at distance 0.
  float hide_angle = 14;
  /// Seconds of hiding a piece before stepping aside.
  float mov_wait = 2.5f;
  float time_raise = 1;

  void GoTo(Vec3 p, VoidCallback rech);
  void GoToFront(Ref<Object> p, float d, VoidCallback rech);
  void LookTo(Vec3 p, VoidCallback rech);
  void RaiseTrash(VoidCallback rech);
  bool isBussy() const { return buss; }
  void GrabObject(Object& o) const;

  /// Turns toward `rg` and steps by it, unless the turn is still large.
  void move(Vec3 rg);
  /// One frame of walking; true on arrival.
  bool follow(Vec3 target_pos);
  /// Turns by at most this frame's share of `max_rot_vel` toward `target`; true when it faces it.
  bool turn(Vec3 target_pos);

  void Start() override;

  bool buss = true;

 private:
  class IdleState;
  class GotoState;
  class GotofState;
  class TurnState;

  void Walking(bool on);
  /// Gives the degrees turned.
  float TurnToward(Vec3 g);
};

}  // namespace brinko::NAT_KIN_1_Recycle
