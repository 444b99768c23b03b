/*
 * Drives a rainbow trail from the animation: sparkles flow in the flying state and stop in the
 * others, checked after the ordinary word behaviour has run.
 */
#include "experiences/catalogue/unicorn.h"

#include "experiences/effects/particles.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

namespace brinko {

void Unicorn::Update() {
  WordBehaviour::Update();
  if (!anim || !rainbow) return;
  if (anim->IsInState("unicorn_fly")) {
    rainbow->Play();
  } else {
    rainbow->Stop();
  }
}

Object& AddUnicorn(Object& character, const BehaviourRules& rules) {
  const Ref<Object> spine = character.FindDeep("Spine_joint2");
  const Ref<Object> cog = character.FindDeep("COG");
  if (!spine || !cog) LogMissing("the spine of " + character.name);
  // Whichever joint is absent, the whole character takes its place.
  Object& bone = spine ? *spine : character;
  Unicorn& unicorn = bone.Add<Unicorn>(rules);
  unicorn.rainbow = AddRainbowTrail(cog ? *cog : character);
  return bone;
}

}  // namespace brinko
