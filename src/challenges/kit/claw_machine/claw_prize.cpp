#include "challenges/kit/claw_machine/claw_prize.h"

#include <algorithm>

#include "challenges/kit/claw_machine/claw_machine.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"
#include "theme/palette.h"

namespace brinko::kit {
namespace {

constexpr float kHighlight = 0.1f;
constexpr float kBetweenHops = 7;
/// Above this height in the machine a still figure stands on another, not on the pit's floor.
constexpr float kPerched = 0.6f;
/// How long it may stay there before it slides off towards the middle.
constexpr float kPerchedFor = 0.5f;

}  // namespace

void ClawPrize::Start() {
  Run(Live());
}

Task ClawPrize::Live() {
  for (;;) {
    co_await PhysicsStep();
    if (!machine || machine->Status() != ClawStatus::Moving || IsHighlighted()) continue;
    if (!faces.empty()) faces[0]->color = theme::kInk;
    SlideOffAnother();
    // About one hop in two seconds of each figure, and never two within seven seconds.
    if (Time::Now() < jumpDelay || Random::Range(0, 100) != 99) continue;
    jumpDelay = Time::Now() + kBetweenHops;
    if (Random::Range(0, 100) < 51) {
      machine->Play(machine->voices, "char_happy", Random::Range(1.0f, 1.5f));
    } else {
      machine->Play(machine->voices, "char_boing");
    }
    AddForce(5);
  }
}

void ClawPrize::SlideOffAnother() {
  // Round as a figure is, one that lands square on another, or on one against the wall, can stay
  // balanced there, its word over the other's.
  const bool perched = !body->isKinematic && object->LocalPosition().y > kPerched &&
                       glm::length(body->velocity) < 0.05f;
  if (!perched) {
    perchedSince = -1;
    return;
  }
  // Where the floor is full, figures must stand on one another; where it has room, as when few are
  // left, none stays on another, which might hide the one word left to catch.
  if (!machine->slideOffOthers && !FloorHasRoom()) {
    perchedSince = -1;
    return;
  }
  if (perchedSince < 0) perchedSince = Time::Now();
  if (Time::Now() - perchedSince < kPerchedFor) return;
  perchedSince = -1;
  const float x = object->LocalPosition().x;
  body->AddForce({x > 0 ? -1.2f : 1.2f, 1.5f, 0}, ForceMode::Impulse);
}

bool ClawPrize::FloorHasRoom() const {
  const std::vector<Ref<ClawPrize>> prizes = machine->Prizes();
  const auto onFloor = std::ranges::count_if(prizes, [this](const Ref<ClawPrize>& other) {
    return other.Get() != this && !other->body->isKinematic &&
           other->object->LocalPosition().y <= kPerched;
  });
  return onFloor < ClawMachine::FloorPlaces();
}

void ClawPrize::Highlight() {
  highlightUntil = Time::Now() + kHighlight;
  if (!faces.empty()) faces[0]->color = theme::kBlue;
}

bool ClawPrize::IsHighlighted() const {
  return Time::Now() < highlightUntil;
}

void ClawPrize::DisablePhysics() {
  body->isKinematic = true;
  body->velocity = Vec3(0);
}

void ClawPrize::BackToParent() {
  object->SetParent(container, Keep::World);
  body->isKinematic = false;
}

void ClawPrize::AddForce(float impulse) {
  body->AddForce({0, impulse, 0}, ForceMode::Impulse);
}

}  // namespace brinko::kit
