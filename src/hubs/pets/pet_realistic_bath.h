#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

/// Added to a pet: rubbing it washes it, one step for each scrubbing sound.
class PetRealisticBath final : public Component, public PressHandler {
 public:
  bool active = false;
  /// Counts down to 0.
  int petDirtPercent = 10;

  void Start() override;
  void OnPressDrag() override;

 private:
  Ref<AudioSource> scrub;
  Vec2 lastTouchPos{0};
};

}  // namespace brinko
