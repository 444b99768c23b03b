#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// A ludo board whose die rolls at each tap, moving the tokens in turn.
class Ludo final : public Experience, public PressHandler {
 public:
  /// The rolls, 0 to 4, which come round in turn.
  static constexpr int kRolls = 5;

  int stepMove = 0;

  void Start() override;
  void OnPress() override;
};

Object& AddLudo(Object& character, const BehaviourRules& rules);

}  // namespace brinko
