#pragma once

#include "content/experience.h"
#include "platform/physics/handlers.h"
#include "platform/scene/task.h"

namespace brinko {

class ParticleSystem;

/// A lighter magic for things that only sparkle: a tap plays one of four magic sounds and lets the
/// sparkles of its second child fly for three seconds.
class MagicSimple final : public Experience, public PressHandler {
 public:
  Ref<ParticleSystem> ps;

  void Start() override;
  void OnPress() override;

 private:
  Task Sparkle();
};

/// Gives the star wand's template its magic.
void RegisterMagicSimple();

}  // namespace brinko
