/*
 * Plays two puffs of snow at fixed moments of the yeti's jump animation, through timed events that
 * Start registers and Update drives.
 */
#include "experiences/catalogue/yeti.h"

#include "experiences/effects/particles.h"

namespace brinko {

void Yeti::Start() {
  WordBehaviour::Start();
  if (!anim) return;
  jumpEvents.emplace(anim, "Yeti State.yeti_jump");
  for (const float landing : kLandings)
    jumpEvents->AddEvent(landing, [this] { OnJump(); });
}

// Without an animator Start leaves jumpEvents empty, so there is nothing to advance.
void Yeti::Update() {
  WordBehaviour::Update();
  if (jumpEvents) jumpEvents->Update();
}

void Yeti::OnJump() {
  for (const Ref<ParticleSystem>& puff : {ps1, ps2}) {
    if (puff) puff->Play();
  }
}

Object& AddYeti(Object& character, const BehaviourRules& rules) {
  Yeti& yeti = character.Add<Yeti>(rules);
  yeti.ps1 = AddSnowPuff(character, "JumpDust1", {0.16f, 0.02f, 0.1f});
  yeti.ps2 = AddSnowPuff(character, "JumpDust2", {-0.16f, 0.02f, 0.1f});
  return character;
}

}  // namespace brinko
