#pragma once

#include "experiences/catalogue/word_behaviour.h"

namespace brinko {

/// A piano that, tapped at rest, plays its tune or presses a few keys; each press sounds one of
/// its key clips, drawn from all of its list but the first, which is the tune.
class Piano final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  void Start() override;
  void SetAudioSource();
  void PlayKey();

 private:
  void Entered(const StateRule& state) override;
};

Object& AddPiano(Object& character, const BehaviourRules& rules);

}  // namespace brinko
