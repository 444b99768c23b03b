#pragma once

#include "experiences/catalogue/behaviour_rules.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace brinko {

/// A screen of the zeppelin's gondola, whose running lights step on three times a second: its
/// material's "_Offset" is the whole number of steps so far.
class ZeppelinScreen final : public Component {
 public:
  float v = 0;
  /// Steps a second.
  float vel = 3;
  Asset<Material> mat;

  void Start() override;
  void Update() override;
};

/// Gives the zeppelin its behaviour, the loop of its engine and its screens' running lights.
Object& AddZeppelin(Object& character, const BehaviourRules& rules);

}  // namespace brinko
