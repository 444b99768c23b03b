/*
 * Starts the submarine's silent glide and, from then on, answers taps with sonar or periscope.
 */
#include "experiences/catalogue/submarine.h"

#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace brinko {

void Submarine::OnPress() {
  // Touch runs first, so a tap reaches it even before the glide.
  if (!Touch() || !sm) return;
  Play(Random::Range(0, 2) == 0 ? "submarine_sonar_1" : "submarine_periscope");
}

void Submarine::SetMove1() {
  if (!anim) anim = object->GetInChildren<Animator>();
  sm = true;
  quietStates = true;
  Animate(3);
}

Object& AddSubmarine(Object& character, const BehaviourRules& rules) {
  return *character.Add<Submarine>(rules).object;
}

}  // namespace brinko
