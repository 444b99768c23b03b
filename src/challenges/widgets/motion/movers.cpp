/*
 * Moves, throws and resizes objects through independent components that share no state. The
 * spring, the respawner and the rectangle follower work in physics steps, and the others work by
 * frame or by task.
 */
#include "challenges/widgets/motion/movers.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"

namespace brinko {

void PBDSpring::FixedUpdate() {
  const Vec3 from = object->LocalPosition();
  // Predicts where the damped velocity leads, then pulls that point towards rest. With Ks at 0.99,
  // a predicted offset of 1 becomes 0.01.
  const Vec3 to = glm::mix(from + velocity * (1 - Kd) * Time::kPhysicsStep, rest, Ks);
  // Taken from the movement actually made, so the pull carries over into the next step.
  velocity = (to - from) / Time::kPhysicsStep;
  object->SetLocalPosition(to);
}

void Respawner::FixedUpdate() {
  const Vec2 position = useLocalPosition ? object->LocalPosition() : object->Position();
  // Clamping leaves a point inside the rectangle unchanged, so equality means inside, edges
  // included.
  if (glm::clamp(position, offsetMin, offsetMax) == position) return;
  if (useLocalPosition) {
    object->SetLocalPosition(Vec3(initialPosition, 0));
  } else {
    object->SetPosition(Vec3(initialPosition, 0));
  }
  // Otherwise a falling body would come back with the speed it had gathered.
  if (const auto body = object->Get<Rigidbody>()) body->velocity = Vec3(0);
}

void CMov1::Update() {
  object->Translate(kForward * vel * Time::Delta());
}

void BirdFly::Start() {
  const auto sign = [] { return Random::Value() > 0.5f ? 1.0f : -1.0f; };
  // Only x and y get a random sign: {2, 1, 5} may become {-2, 1, 5}, but z stays 5.
  direction = maxAbsDistance * Vec3{sign(), sign(), 1};
  object->DestroyAfter(2 * duration);
}

void BirdFly::Update() {
  object->Translate(direction * FrameShare(duration));
}

void WaterJoin::LateUpdate() {
  if (!targetObject) return;
  const Vec3 goal = targetObject->Position() - targetObject->Forward() * 0.3f;
  // Closes about 83% of the gap in a frame of 1/60 second.
  object->SetPosition(Lerp(object->Position(), goal, Time::Delta() * 50));
  object->LookAt(targetObject->Position());
}

void MagicObject::Start() {
  // A random unit vector at right angles to forward. With an aperture of 1 the throw strays at
  // most 45 degrees from the cone's axis.
  const Vec3 aside = AngleAxis(Random::Range(0.0f, 360.0f), kForward) * kRight;
  const Vec3 direction = kForward + aside * Random::Value() * cone_aperture;
  object->GetOrAdd<Rigidbody>().velocity = LookRotation(cone_dir) * direction * force;
  object->SetEuler(MathUtils::RandomVector3() * 180.0f);
  Run(Grow(object->LocalScale()));
}

Task MagicObject::Grow(Vec3 fullScale) {
  // The lambda can refer to `fullScale` because the coroutine keeps its own copy across the wait.
  co_await OverTime(lifetime, [&](float t) { object->SetLocalScale(fullScale * t); });
  object->Destroy();
}

void FollowRT::FixedUpdate() {
  if (!target || !target->IsActive()) return;
  object->SetLocalPosition(Lerp(object->LocalPosition(), target->LocalPosition(), blendAmount));
  object->SetLocalScale(Lerp(object->LocalScale(), target->LocalScale(), blendAmount));
  object->Rect().SetSize(Lerp(object->Rect().Size(), target->Rect().Size(), blendAmount));
}

void WrapItems::Update() {
  // Inactive children take no room: three active ones with `bases` at 40 give a height of 120.
  const auto items = std::ranges::count_if(go->ChildSpan(), &Object::IsActive);
  object->Rect().SetSize({object->Rect().Width(), bases * items});
}

}  // namespace brinko
