/*
 * Makes and moves the flares around a sun: one component copies a flare, one spins it and one
 * swings it between two points.
 */
#include "experiences/effects/sun_corona.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

Quat RandomRotation() {
  const Quat direction = FromToRotation(kForward, Random::InsideUnitSphere());
  // The roll about forward is applied first, then the turn to the random direction.
  return direction * AngleAxis(Random::Range(0.0f, 360.0f), kForward);
}

void SunCoronaReplicator::Start() {
  // Set by whoever adds it, which waking would come too soon for.
  if (!objectToBeCloned) return;
  constexpr int kFlares = 20;
  for (int flare = 0; flare < kFlares; ++flare) {
    Object& copy = objectToBeCloned->Copy();
    copy.SetPosition(Vec3(0));
    copy.SetRotation(kNoRotation);
    // Keeping the world pose leaves the copies at the world origin, unturned, whatever the
    // parent's pose.
    copy.SetParent(object->Parent(), Keep::World);
  }
}

void SunCoronaController::Update() {
  object->Rotate(Vec3(rotationSpeed * Time::Delta()));
}

void SunCoronaOscillate::Update() {
  age += Time::Delta();
  // Runs 0 to 1 and back: with 0.6 seconds, an age of 0.9 gives 0.5.
  const float share = PingPong(age / timeToMoveBetweenPoints, 1);
  if (movementType == MovementTypes::Sawtooth)
    return object->SetLocalPosition(Lerp(startPosition, endPosition, share));
  const Quat turn = Slerp(kNoRotation, FromToRotation(startPosition, endPosition), share);
  object->SetLocalPosition(turn * Normalized(startPosition) *
                           Lerp(glm::length(startPosition), glm::length(endPosition), share));
}

}  // namespace brinko
