#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// A ghost with two state machines: its face machine, on its body, pulls a scary face or flies
/// about; its move machine, above it, takes the whole ghost round the cube. A tap starts one of the
/// three at random, whatever it is doing.
class Ghost final : public Experience, public PressHandler {
 public:
  static constexpr char kScaryFace[] = "Ghost State.ghost_scary_face";
  static constexpr char kFlying[] = "Ghost State.ghost_flying";
  static constexpr char kMove[] = "Ghost Move State.ghost_move_1";

  /// `anim` is the face machine.
  Ref<Animator> animMove;
  bool ghostScary = true;
  bool ghostFlying = true;
  bool ghostMove1 = true;

  void Start() override;
  void Update() override;
  void OnPress() override;

 private:
  /// Sounds the state's clip once, and re-arms the others.
  bool Enter(bool& armed, bool inState, std::string_view clip);
};

Object& AddGhost(Object& character, const BehaviourRules& rules);

}  // namespace brinko
