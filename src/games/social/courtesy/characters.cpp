/*
 * Moves and animates the scenes' characters and props. PathFollow is a state that walks a list of
 * points, turning smoothly at the corners, and pops itself from its parent at the end. MovTo and
 * MovToQ carry their object to a point, straight or along a curve, and run a callback, while
 * MovControll1 lets a finger slide an object along a chain of points. The mini character's jump
 * advances on physics steps, unlike these movements, which follow the frame time.
 */
#include "games/social/courtesy/characters.h"

#include "challenges/widgets/eyes/eye_look.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace brinko::courtesy {

void BrinqoCharacter::Start() {
  if (!anim) anim = object->GetInChildren<Animator>(Search::All);
  PushState(std::make_unique<IdlSt>(*this));
}

void BrinqoCharacter::IdlSt::Update() {
  if (ch.anim) ch.anim->SetBool("walking", ch.mov > 0);
  if (ch.mov > 0) ch.object->Translate(ch.object->Forward() * ch.vel * Time::Delta(), Space::World);
}

void BrinqoCharacter::SayHello() {
  if (anim) anim->SetTrigger("hello");
}

void BrinqoCharacter::LookTo(Ref<Object> o) {
  if (!o) return;
  if (eye1) eye1->target = o;
  if (eye2) eye2->target = o;
}

void BrinqoCharacter::GoSad() {
  if (anim) anim->SetBool("sad", true);
}

void BrinqoCharacter::GoHappy() {
  if (anim) anim->SetBool("sad", false);
}

void BrinqoCharacter::Reach() {
  if (anim) anim->SetTrigger("reach");
}

void BrinqoCharacter::Congratulations() {
  if (anim) anim->SetTrigger("congratulations");
}

void BrinqoCharacter::Slept() {
  if (anim) anim->SetBool("slept", true);
}

void BrinqoMiniCharacter::Start() {
  if (!anim) anim = object->GetInChildren<Animator>(Search::All);
  Run(Physics());
}

Task BrinqoMiniCharacter::Physics() {
  while (true) {
    co_await PhysicsStep();
    FixedStep(Time::kPhysicsStep);
  }
}

void BrinqoMiniCharacter::FixedStep(float dt) {
  // A jump asked for in mid-air stays pending in to_jump and starts on the step after landing.
  if (!jumping) {
    if (!to_jump) return;
    jumping = true;
    spos = object->Position().y;
    svel = jumpf;
    to_jump = false;
  }
  // The speed changes before the position does. If jumpf were 5, G -10 and dt 0.02, the first step
  // would leave a speed of 4.8 and a rise of 0.096. The take-off height serves as the floor, so a
  // jump ends level with its start.
  svel += G * dt;
  Vec3 p = object->Position();
  float y = p.y + svel * dt;
  if (y <= spos) {
    y = spos;
    jumping = false;
    svel = 0;
  }
  object->SetPosition({p.x, y, p.z});
}

void BrinqoMiniCharacter::GoSad() {
  if (anim) anim->SetBool("sad", true);
}

void BrinqoMiniCharacter::GoHappy() {
  if (anim) anim->SetBool("sad", false);
}

void BrinqoMiniCharacter::Congratulations() {
  if (anim) anim->SetTrigger("celebrating");
}

void BrinqoMiniCharacter::LookTo(Ref<Object> ob) {
  if (mini_eye) mini_eye->target = ob;
}

void BrinqoMiniCharacter::Reach() {
  if (anim) anim->SetTrigger("reach");
}

PathFollow::PathFollow(Ref<Object> ob, std::vector<Vec3> seq, float v, Ref<Animator> a,
                       std::string ast)
    : anim(a), anim_state(std::move(ast)), sequence(std::move(seq)), obj(ob), vel(v) {
  // The first leg is worked out at once, so the object must exist and the sequence must hold at
  // least one point.
  PrepareLeg();
}

void PathFollow::PrepareLeg() {
  A_d = rot_blend_dis;
  const Vec3 here = obj->Position();
  A_v = sequence[si] - here;
  const float m = glm::length(A_v);
  if (m > 0) A_v /= m;
  // Half the leg is the limit, so the turn out of one corner is over before the turn into the next
  // begins: a leg of length 1 allows at most 0.5.
  if (A_d > m * 0.5f) A_d = m * 0.5f;
  const Vec3 next =
      si + 1 < static_cast<int>(sequence.size()) ? sequence[si + 1] - sequence[si] : A_v;
  // AB2_v still holds the heading at the corner just reached, so it must be read before it is
  // replaced below. The first leg starts from where the object faces.
  const Vec3 start = si == 0 ? obj->Forward() : AB2_v;
  prev_AB2_v = glm::length(start) > 0 ? glm::normalize(start) : start;
  const Vec3 blend = A_v + next;
  // Directions that cancel out leave no heading between them, so the leg's own direction is used.
  AB2_v = glm::length(blend) > 0 ? glm::normalize(blend) : A_v;
  A_p = here;
}

void PathFollow::Start() {
  if (anim && !anim_state.empty()) anim->SetBool(anim_state, true);
}

void PathFollow::End() {
  if (anim && !anim_state.empty()) anim->SetBool(anim_state, false);
}

void PathFollow::Update() {
  const float step = vel * Time::Delta();
  const Vec3 here = obj->Position();
  Vec3 D = sequence[si] - here;
  Vec3 heading = A_v;
  const float dl = glm::length(D);
  // The heading shifts towards the corner's as the point nears: with A_d at 0.5 and 0.25 left to
  // go, it is an even mix. The next leg starts from the same corner heading, so the object does
  // not snap round.
  if (dl < A_d) heading = glm::mix(A_v, AB2_v, 1 - dl / A_d);
  const float sl = glm::length(A_p - here);
  if (sl < A_d) heading = glm::mix(A_v, prev_AB2_v, 1 - sl / A_d);
  if (dl > step) D = D / dl * step;
  obj->SetPosition(here + D);
  // The last move lands exactly on the point, and the next update, with nothing left to cover,
  // counts as the arrival.
  if (glm::length(D) < 0.0001f) {
    si += 1;
    if (si < static_cast<int>(sequence.size())) {
      PrepareLeg();
      return;
    }
    // Popping may destroy this state, so the callback is copied out first and no member is used
    // afterwards.
    const kit::OWS::VoidCallback done = callback;
    parent->PopState();
    if (done) done();
    return;
  }
  // Dropping the height keeps the object upright on sloping legs.
  const Vec3 flat{heading.x, 0, heading.z};
  if (glm::length(flat) > 0.0001f) obj->LookAt(obj->Position() + flat);
}

void MovTo::GoTo(Vec3 tg, VoidCallback cab) {
  cb = std::move(cab);
  target = tg;
  mov = true;
}

void MovTo::Update() {
  if (!mov) return;
  const Vec3 D = target - object->Position();
  const float m = glm::length(D);
  if (m > 0.0001f) {
    // With 2 units left and 0.5 allowed this frame, it moves 0.5 and waits; with 0.3 left it
    // covers just that and goes on to the callback.
    const float moved = std::min(m, vel * Time::Delta());
    object->SetPosition(object->Position() + D / m * moved);
    if (moved < m) return;
  }
  if (cb) cb();
  mov = false;
}

void MovToQ::GoTo(Vec3 b2, Vec3 c2, Vec3 d2, VoidCallback cab) {
  cb = std::move(cab);
  a = object->Position();
  b = b2;
  c = c2;
  d = d2;
  t = 0;
  mov = true;
}

void MovToQ::Update() {
  if (!mov) return;
  // vel is the share of the curve covered per second, so 0.5 takes two seconds however long the
  // curve is.
  t += Time::Delta() * vel;
  if (t >= 1) {
    t = 1;
    if (cb) cb();
    mov = false;
  }
  const float u = 1 - t;
  // A cubic Bezier curve from a to d, with b and c as control points. Halfway, the four points
  // weigh 1/8, 3/8, 3/8 and 1/8.
  object->SetPosition(a * u * u * u + 3.0f * b * u * u * t + 3.0f * c * u * t * t + d * t * t * t);
}

void MovControll1::Start() {
  projected.clear();
  // The screen places are taken once, so the points and the camera must stay still for the finger
  // to match the path.
  for (const Ref<Object>& p : points)
    projected.push_back(Vec2(cam->WorldToScreen(p->Position())));
  current_point = 0;
  current_t = 0;
}

void MovControll1::OnPress() {
  if (!IsEnabled()) return;
  drag = true;
  if (on_md) on_md();
}

void MovControll1::OnRelease() {
  if (!IsEnabled()) return;
  drag = false;
  if (on_mu) on_mu();
}

void MovControll1::Update() {
  // This is the index of the last segment, 3 for five points. At least two points are needed.
  const int last = static_cast<int>(points.size()) - 2;
  if (drag) {
    const Vec2 m = Input::PointerPosition();
    float best = 10000000;
    for (int i = 0; i <= last; ++i) {
      const Vec2 a = projected[i];
      const Vec2 ab = projected[i + 1] - a;
      const float len2 = glm::dot(ab, ab);
      // The finger is projected onto the segment and held between its ends. For a segment from (0,
      // 0) to (100, 0) and a finger at (30, 40), s is 0.3 and the distance 40. Points that
      // coincide give 0.
      const float s = len2 > 0 ? glm::clamp(glm::dot(m - a, ab) / len2, 0.0f, 1.0f) : 0;
      const float dist = glm::distance(a + ab * s, m);
      if (dist < best) {
        best = dist;
        current_point = i;
        current_t = s;
      }
    }
    // This runs on each frame that the finger holds the object at the end, so the callback must
    // bear being repeated.
    if (current_t >= 0.99f && current_point == last && cb) cb();
  } else {
    const Vec3 from = points[current_point]->Position();
    const Vec3 to = points[current_point + 1]->Position();
    const float h = from.y - to.y;
    const float len = std::max(glm::distance(from, to), 0.0001f);
    // Once released, the object slides towards the lower end if the height difference exceeds
    // fall_diff. Dividing by the length gives the same speed on short and long segments, and the
    // limits stop it at the segment's end.
    if (h < -fall_diff) current_t = std::max(0.0f, current_t - fall_vel * Time::Delta() / len);
    if (h > fall_diff) current_t = std::min(1.0f, current_t + fall_vel * Time::Delta() / len);
  }
  const Vec3 from = points[current_point]->Position();
  const Vec3 to = points[current_point + 1]->Position();
  object->SetPosition(glm::mix(from, to, current_t));
  const Vec3 ahead{to.x, object->Position().y, to.z};
  if (glm::distance(ahead, object->Position()) > 0.0001f) object->LookAt(ahead);
}

}  // namespace brinko::courtesy
