#pragma once

#include <optional>

#include "experiences/catalogue/animation_state_events.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/render/particle_system.h"

namespace brinko {

/// Kicks up snow each time it lands from one of its three jumps.
class Yeti final : public WordBehaviour {
 public:
  /// Seconds into the jump at which it lands.
  static constexpr float kLandings[] = {1.6666666f, 3.0416667f, 4.9583335f};

  using WordBehaviour::WordBehaviour;

  Ref<ParticleSystem> ps1;
  Ref<ParticleSystem> ps2;

  void OnJump();
  void Start() override;
  void Update() override;

 private:
  std::optional<AnimationStateEvents> jumpEvents;
};

/// Gives the yeti its behaviour and its two puffs of snow, one at each foot.
Object& AddYeti(Object& character, const BehaviourRules& rules);

}  // namespace brinko
