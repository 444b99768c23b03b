#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Nail_Clavo;

/// The nail itself, which each tap drives a little deeper into the wood, four times in all. It
/// answers only while it belongs to a `Nail_Clavo`, whose sources sound the blows.
class Nail_Clavo_Move final : public Component, public PressHandler {
 public:
  /// How far a blow drives it, in its parent's units.
  static constexpr float kBlow = 0.2f;
  static constexpr int kBlows = 4;

  Ref<Nail_Clavo> nailMain;
  bool canUndo = true;
  int times = 0;

  void Start() override;
  void OnPress() override;
  void UndoNail();
};

/// A nail standing in the wood, which holds the sound of its blows.
class Nail_Clavo final : public Experience {
 public:
  Ref<Nail_Clavo_Move> nailMove;

  void Start() override;
};

/// Gives a nail its blows: the mover and its collider on its node "nail".
Object& AddNail(Object& character, const BehaviourRules& rules);

}  // namespace brinko
