#include "challenges/kit/claw_machine/claw_prize.h"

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

}  // namespace

void ClawPrize::Start() {
  Run(Live());
}

Task ClawPrize::Live() {
  for (;;) {
    co_await PhysicsStep();
    if (!machine || machine->Status() != ClawStatus::Moving || IsHighlighted()) continue;
    if (!faces.empty()) faces[0]->color = theme::kInk;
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
