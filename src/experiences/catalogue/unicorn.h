#pragma once

#include "experiences/catalogue/word_behaviour.h"
#include "platform/render/particle_system.h"

namespace brinko {

/// Leaves a trail of rainbow sparkles while it flies.
class Unicorn final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  Ref<ParticleSystem> rainbow;

  void Update() override;
};

/// Puts the behaviour and the rainbow on the unicorn's spine, and gives the spine to be tapped.
Object& AddUnicorn(Object& character, const BehaviourRules& rules);

}  // namespace brinko
