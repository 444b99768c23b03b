#include "experiences/effects/sun_corona.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

Quat RandomRotation() {
  const Quat direction = FromToRotation(kForward, Random::InsideUnitSphere());
  return direction * AngleAxis(Random::Range(0.0f, 360.0f), kForward);
}

void SunCoronaReplicator::Wake() {
  constexpr int kFlares = 20;
  for (int flare = 0; flare < kFlares; ++flare)
    objectToBeCloned->Copy(object->Parent());
}

void SunCoronaController::Update() {
  object->Rotate(Vec3(rotationSpeed * Time::Delta()));
}

void SunCoronaOscillate::Update() {
  age += Time::Delta();
  const float share = PingPong(age / timeToMoveBetweenPoints, 1);
  if (movementType == MovementTypes::Sawtooth)
    return object->SetLocalPosition(Lerp(startPosition, endPosition, share));
  const Quat turn = Slerp(kNoRotation, FromToRotation(startPosition, endPosition), share);
  object->SetLocalPosition(turn * Normalized(startPosition) *
                           Lerp(glm::length(startPosition), glm::length(endPosition), share));
}

}  // namespace brinko
