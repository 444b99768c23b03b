#pragma once

#include "experiences/catalogue/word_behaviour.h"

namespace brinko {

/// A drum that, tapped in any state, beats a whole roll one time in three, its sticks drumming,
/// and is otherwise hit once at once, without moving.
class Drum final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  void Start() override;
  void OnPress() override;
  void SetAudio();
};

Object& AddDrum(Object& character, const BehaviourRules& rules);

}  // namespace brinko
