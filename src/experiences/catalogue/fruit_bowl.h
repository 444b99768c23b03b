#pragma once

#include "experiences/catalogue/behaviour_rules.h"
#include "platform/base/asset.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

class AudioClip;
class AudioSource;

/// One fruit of the bowl: a tap sounds its own clip, from the sound list of the bowl.
class FruitsTouch final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audioSource;
  std::string nameClip;
  /// Found on the first tap that finds it, and kept.
  Asset<AudioClip> clip;

  void OnPress() override;
};

/// Gives each fruit of the bowl, its nodes "fruit_...", a tap and a sound of its own.
Object& AddFruits(Object& character, const BehaviourRules& rules);

}  // namespace brinko
