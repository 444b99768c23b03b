/*
 * Animates a street: lamps coloured by the light's state, cars that drive, slow at a crossing and
 * start over, and a wheelchair whose wheels follow its movement. Cars consult their semaphore each
 * frame.
 */
#include "challenges/widgets/props/traffic.h"

#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/scene/time.h"

namespace brinko {

void TrafficLights::ToggleSemaphore(int color) {
  // A value other than red or green clears the flag but leaves both lamps as they were.
  semaphoreIsGreen = color == kGreenLight;
  if (color != kRedLight && color != kGreenLight) return;
  greenLight->GetMaterial()->color = semaphoreIsGreen ? greenOn : greenOff;
  redLight->GetMaterial()->color = semaphoreIsGreen ? redOff : redOn;
}

void CarScript::Start() {
  startPosition = object->Position();
  NewCar();
}

void CarScript::NewCar() {
  speed = Random::Range(min_speed, max_speed);
  if (!brinko_colors.empty()) renderer->GetMaterial()->color = Random::Pick(brinko_colors);
}

void CarScript::Update() {
  Vec3 position = object->Position();
  // While CanCross holds, a car short of the line closes a share of the gap each frame: 10% at
  // speed 4 in a 0.1 second frame. A car beyond the line drives on.
  if (with_semaphore && semaphore->CanCross() && position.x <= walkLines->Position().x) {
    position.x = Lerp(position.x, walkLines->Position().x, Time::Delta() * speed / 4);
    object->SetPosition(position);
  } else {
    object->Translate(kForward * speed * Time::Delta());
  }

  const float along = object->LocalPosition()[localAxis == Axis::X ? 0 : 2];
  // `inverse` suits cars that travel towards lower values. The new run starts from the first
  // position, with speed and colour drawn again.
  if (inverse ? along < limit_pos : along > limit_pos) {
    object->SetPosition(startPosition);
    NewCar();
  }
}

void Wheelchair::Update() {
  if (move) object->Translate(kForward * mov_vel);
  // Measured from the real displacement, so the wheels also turn when something else moves the
  // chair; backwards gives a negative value.
  mov = glm::dot(object->Position() - lastPosition, object->Forward());
  lastPosition = object->Position();
  for (const Wheel& wheel : wheels) {
    wheel.object->SetLocalRotation(wheel.object->LocalRotation() *
                                   AngleAxis(mov * 180 / wheel.rad, wheel.axis));
  }

  const Ref<Animator> animator = object->Get<Animator>();
  if (!animator) return;
  animator->SetBool("worried", mov < 0);
  // Going backwards leaves "moving" at its last value.
  if (mov >= 0) animator->SetBool("moving", mov > 0);
}

}  // namespace brinko
