#pragma once

#include "experiences/catalogue/word_behaviour.h"

namespace brinko {

/// The submarine of the modelling clay: each tap raises its periscope, dives or rolls it, with a
/// ping. Once it glides away in silence, its moves make no sound of their own and each tap pings
/// its sonar or raises its periscope instead.
class Submarine final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  /// The silent glide: set once, never cleared.
  bool sm = false;

  void OnPress() override;
  /// Starts the silent glide, its animation 3.
  void SetMove1();
};

Object& AddSubmarine(Object& character, const BehaviourRules& rules);

}  // namespace brinko
