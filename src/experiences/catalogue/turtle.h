#pragma once

#include "experiences/catalogue/word_behaviour.h"
#include "platform/render/particle_system.h"

namespace brinko {

/// Leaves a trail of bubbles whenever it is not resting.
class Turtle final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  Ref<ParticleSystem> bubbles;

  /// For a turtle on the sand.
  void SetWalk() { Animate(10); }
  void Update() override;
};

}  // namespace brinko
