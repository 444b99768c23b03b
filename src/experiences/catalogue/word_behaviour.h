#pragma once

#include <map>
#include <string>

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// Brings a word's character to life by its rules: sounds as its animation enters a state, and an
/// answer to a tap. Its animator and sound list are the nearest on, below or above its object.
class WordBehaviour : public Experience, public PressHandler {
 public:
  explicit WordBehaviour(BehaviourRules rules) : rules(std::move(rules)) {}

  /// What a tap does; false where its rule lets it do nothing.
  bool Touch();

  void Start() override;
  void Update() override;
  void OnPress() override { Touch(); }

 protected:
  void Animate(int id);
  /// After a tracked state has fired and played its cues.
  virtual void Entered(const StateRule& /*state*/) {}

  /// The tracked states still fire and re-arm one another, but play nothing.
  bool quietStates = false;

 private:
  void Enter(StateRule& entered);
  void PlayCues(const std::vector<Cue>& cues);
  int Variant(const Cue& cue);

  /// Its own copy, in which the states keep whether they are armed.
  BehaviourRules rules;
  /// The variant that each fresh cue drew last, by its clip.
  std::map<std::string, int> lastVariants;
};

}  // namespace brinko
