#pragma once

#include "experiences/catalogue/word_behaviour.h"

namespace brinko {

/// A pair of maracas that, tapped at rest, shake a rhythm, with notes rising over them while it
/// sounds.
class Maracas final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  void Start() override;
  void SetAudioSource();
};

Object& AddMaracas(Object& character, const BehaviourRules& rules);

}  // namespace brinko
