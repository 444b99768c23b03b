/*
 * Turns eyes by writing their objects' local rotation in each frame that has a target. `EyeLook`
 * turns part of the way towards its target and then back into a cone around its first direction,
 * while `CuriousEyes` steers it from outside through its target and speed. `EyeLookSimple` works
 * alone and turns at once.
 */
#include "challenges/widgets/eyes/eye_look.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

void EyeLook::Start() {
  vec = Normalized(vec);
  rest = object->LocalRotation() * vec;
  initLookSpeed = look_speed;
}

void EyeLook::Update() {
  if (!target) return;
  const Vec3 wanted = glm::inverse(object->Rotation()) * (target->Position() - object->Position());
  const float share = look_speed == 0 ? 1 : Clamp01(Time::Delta() * look_speed);
  TurnTowards(wanted, Angle(vec, wanted) * share);

  // `TurnTowards` ignores negative degrees, so this step acts only beyond the limit: 40 degrees
  // from home with an `angle` of 30 turns back by 10.
  const Vec3 home = glm::inverse(object->LocalRotation()) * rest;
  TurnTowards(home, Angle(vec, home) - angle);
}

void EyeLook::TurnTowards(Vec3 direction, float degrees) {
  const Vec3 axis = Normalized(glm::cross(vec, Normalized(direction)));
  if (degrees <= 0 || axis == Vec3(0)) return;
  object->SetLocalRotation(glm::normalize(object->LocalRotation() * AngleAxis(degrees, axis)));
}

void CuriousEyes::SetViewToFront() {
  wandering.Stop();
  SetTarget(UIPosition);
  eyeLookScr->look_speed *= 2.5f;
}

void CuriousEyes::LockToTarget(Ref<Object> target) {
  wandering.Stop();
  SetTarget(target);
  eyeLookScr->look_speed = eyeLookScr->GetInitLookSpeed();
}

void CuriousEyes::Restart() {
  // Keeps the target but resets the speed, and stops the old wandering so that two never run
  // together.
  LockToTarget(eyeLookScr->target);
  wandering = Run(Wander());
}

Task CuriousEyes::Wander() {
  while (!objectToView.empty()) {
    SetTarget(Random::Pick(objectToView));
    co_await Seconds(Random::Range(minFocusTime, maxFocusTime));
  }
}

void EyeLookSimple::Update() {
  if (!target) return;
  object->SetEuler(ToEuler(LookRotation(target->Position() - object->Position(), -kUp)) +
                   directionFix);
  const auto limited = [this](float degrees) {
    return std::clamp(DeltaAngle(0, degrees), -maxAngle, maxAngle);
  };
  const Vec3 local = object->LocalEuler();
  object->SetLocalEuler({limited(local.x), local.y, limited(local.z)});
}

}  // namespace brinko
