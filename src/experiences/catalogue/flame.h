#pragma once

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"
#include "platform/render/particle_system.h"

namespace brinko {

/// A campfire that crackles all the time and sends up sparks at each tap.
class Flame final : public Experience, public PressHandler {
 public:
  /// The sparks of the fire's child 2; absent, a tap does nothing.
  Ref<ParticleSystem> ps;

  void Start() override;
  void OnPress() override;
};

/// Gives the fire its crackle and, on its child 2, its sparks.
Object& AddFlame(Object& character, const BehaviourRules& rules);

}  // namespace brinko
