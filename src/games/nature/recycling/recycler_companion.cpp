/*
 * Moves a walking character by a stack of states. Start puts the idle state at the bottom, and
 * GoTo, GoToFront, LookTo and RaiseTrash push another over it. A motion's Update calls follow or
 * turn once a frame; when that gives true, Finish pops the state and runs the caller's callback.
 * Both ways of moving go through TurnToward, which caps the turn of one frame. The idle state
 * keeps the buss flag that isBussy reports.
 */
#include "games/nature/recycling/recycler_companion.h"

#include "games/nature/recycling/island_layout.h"
#include "platform/animation/animator.h"
#include "platform/scene/time.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

// A cosine: acos(0.995) is about 5.7 degrees, the error within which turn counts as facing.
constexpr float kFacing = 0.995f;

Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}

Vec3 NormalizedOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : Vec3(0);
}

/// A motion that ends itself, and then calls back.
class Motion : public kit::OWS::State {
 public:
  explicit Motion(kit::OWS::VoidCallback done) : done(std::move(done)) {}

 protected:
  RecyclerCompanion& Companion() const { return static_cast<RecyclerCompanion&>(*parent); }
  void Finish() {
    // Copied out first, so that no member of this state is read after the pop. The call comes
    // last, so a callback that pushes the next motion finds this one already popped.
    kit::OWS::VoidCallback callback = done;
    parent->PopState();
    if (callback) callback();
  }

 private:
  kit::OWS::VoidCallback done;
};

}  // namespace

class RecyclerCompanion::IdleState final : public kit::OWS::State {
 public:
  void Start() override { Self().buss = false; }
  void End() override { Self().buss = true; }
  void Pause() override { Self().buss = true; }
  void Resume() override {
    Self().buss = false;
    last_mov = 0;
  }

  void Update() override {
    RecyclerCompanion& self = Self();
    if (!self.nt || self.paused_avoid || !self.camera_ob) return;
    const Vec3 viewer = self.camera_ob->Position();
    const Vec3 a = self.object->Position() - viewer;
    const float length = glm::length(a);
    const Vec3 ahat = NormalizedOrZero(a);
    const Vec3 bhat = NormalizedOrZero(self.nt->Position() - viewer);
    const float angle = std::acos(glm::clamp(glm::dot(ahat, bhat), -1.0f, 1.0f)) * kRadToDeg;
    // The angle that counts as hiding shrinks with distance: 14 / (1 + 1) = 7 degrees at distance
    // 1, and 14 / (6 + 1) = 2 at distance 6.
    if (angle >= self.hide_angle / (length + 1)) {
      last_mov = 0;
      self.Walking(false);
      return;
    }
    if (last_mov > self.mov_wait) {
      self.Walking(true);
      // p is level and square to the line of sight; the sign picks the side away from the waste.
      // Looking along +z, p is +x, so waste a little to +x gives a positive dot and a step to -x.
      const Vec3 p{ahat.z, 0, -ahat.x};
      const float sign = glm::dot(p, bhat) > 0 ? -1.0f : 1.0f;
      self.move(p * sign * self.walk_vel * Time::Delta());
    }
    last_mov += Time::Delta();
  }

 private:
  RecyclerCompanion& Self() const { return static_cast<RecyclerCompanion&>(*parent); }
  float last_mov = 0;
};

class RecyclerCompanion::GotoState final : public Motion {
 public:
  GotoState(Vec3 target, VoidCallback done) : Motion(std::move(done)), target_pos(target) {}
  void Start() override { Companion().Walking(true); }
  void End() override { Companion().Walking(false); }
  void Update() override {
    if (Companion().follow(target_pos)) Finish();
  }

 private:
  Vec3 target_pos;
};

class RecyclerCompanion::GotofState final : public Motion {
 public:
  GotofState(Ref<Object> target, float dis, VoidCallback done)
      : Motion(std::move(done)), target(target), dis(dis) {}
  void Start() override { Companion().Walking(true); }
  void End() override { Companion().Walking(false); }
  void Update() override {
    if (!target) return Finish();
    // For a viewer looking steeply down, its up points ahead of it more than its forward does.
    const Vec3 forward = Flat(target->Forward());
    const Vec3 up = Flat(target->Up());
    const Vec3 ahead = glm::length(forward) > glm::length(up) ? forward : up;
    const float length = glm::length(ahead);
    // Worked out afresh each frame, so the goal moves with the target. With no horizontal
    // direction to use, it is the target's own spot.
    const Vec3 goal = target->Position() + (length > 0 ? ahead * dis / length : Vec3(0));
    if (Companion().follow(Flat(goal))) Finish();
  }

 private:
  Ref<Object> target;
  float dis;
};

class RecyclerCompanion::TurnState final : public Motion {
 public:
  TurnState(Vec3 target, VoidCallback done) : Motion(std::move(done)), target_pos(target) {}
  void Update() override {
    if (Companion().turn(target_pos)) Finish();
  }

 private:
  Vec3 target_pos;
};

void RecyclerCompanion::Start() {
  PushState(std::make_unique<IdleState>());
}

void RecyclerCompanion::Walking(bool on) {
  if (anim) anim->SetBool("walk", on);
}

void RecyclerCompanion::GoTo(Vec3 p, VoidCallback rech) {
  // follow measures against a flattened position, so a height left in p could keep the distance
  // above distance_threshold for good.
  PushState(std::make_unique<GotoState>(Flat(p), std::move(rech)));
}

void RecyclerCompanion::GoToFront(Ref<Object> p, float d, VoidCallback rech) {
  PushState(std::make_unique<GotofState>(p, d, std::move(rech)));
}

void RecyclerCompanion::LookTo(Vec3 p, VoidCallback rech) {
  PushState(std::make_unique<TurnState>(Flat(p), std::move(rech)));
}

void RecyclerCompanion::RaiseTrash(VoidCallback rech) {
  if (anim) anim->SetTrigger("raise_hand");
  PushState(std::make_unique<WaitState>(time_raise, std::move(rech)));
}

void RecyclerCompanion::GrabObject(Object& o) const {
  o.SetParent(grab_, Keep::Local);
  o.SetLocalPosition(Vec3(0));
}

float RecyclerCompanion::TurnToward(Vec3 g) {
  const Vec3 f = NormalizedOrZero(object->Rotation() * forward_vector);
  // Rounding can push the dot just past 1, where acos gives NaN, hence the clamp.
  float angle = std::acos(glm::clamp(glm::dot(f, g), -1.0f, 1.0f)) * kRadToDeg;
  if (glm::cross(f, g).y < 0) angle = -angle;
  const float limit = max_rot_vel * Time::Delta();
  const float applied = glm::clamp(angle, -limit, limit);
  // A positive turn about y takes +z toward +x, as the cross product's sign has it.
  object->Rotate({0, applied, 0}, Space::World);
  return applied;
}

void RecyclerCompanion::move(Vec3 rg) {
  const float applied = TurnToward(NormalizedOrZero(rg));
  if (std::abs(applied) < 1 || glm::length(rg) > rot_dis) object->Translate(rg, Space::World);
}

bool RecyclerCompanion::follow(Vec3 target_pos) {
  const Vec3 c = Flat(object->Position());
  const Vec3 d = target_pos - c;
  const Vec3 s = NormalizedOrZero(d) * std::min(walk_vel * Time::Delta(), glm::length(d));
  Vec3 n = c + s;
  if (camera_ob) {
    const Vec3 v = Flat(camera_ob->Position());
    // Negative when the target and the next step lie on opposite sides of the viewer, so the way
    // may lead through it.
    if (glm::dot(target_pos - v, n - v) < 0) {
      const std::optional<Vec2> t = raySphere(c, d, v, avoid_radius);
      if (t && t->x >= 0 && t->x < 1) {
        // Steps along the circle around the viewer instead: square to the line from the viewer, as
        // long as the planned step, and flipped if it would lead back.
        Vec3 w = NormalizedOrZero(Vec3(-(c - v).z, 0, (c - v).x)) * glm::length(s);
        if (glm::dot(w, s) < 0) w = -w;
        n = c + w;
      }
    }
  }
  move(n - c);
  return glm::length(Flat(object->Position()) - target_pos) <= distance_threshold;
}

bool RecyclerCompanion::turn(Vec3 target_pos) {
  // Taken before the turn, so the result tells how the companion faced as the frame began.
  const Vec3 f = NormalizedOrZero(object->Rotation() * forward_vector);
  const Vec3 g = NormalizedOrZero(target_pos - Flat(object->Position()));
  // Toward its own spot there is no way to face: done at once.
  if (g == Vec3(0)) return true;
  TurnToward(g);
  return glm::dot(f, g) > kFacing;
}

}  // namespace brinko::NAT_KIN_1_Recycle
