#pragma once

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"

namespace brinko {

class AudioSource;

/// A 3D word that grows from nothing with a springy overshoot, swells when touched and tells its
/// owner, and shrinks away and destroys itself once told to.
class CharTouchSound final : public PhysicsStepped, public PressHandler {
 public:
  using VoidCB = Event<>;

  /// The base scale, from the local x scale at start.
  float ss = 1;
  /// The size factor, its target, its rate per second and the last spring error.
  float s = 0;
  float tg = 1;
  float v = 0;
  float p = 1;
  /// Seconds still to wait before the first step.
  float wt = 0;
  bool to_destroy = false;
  /// Called on every touch; may be empty.
  VoidCB cb;
  Asset<AudioClip> audio;
  Ref<AudioSource> aso;

  void Start() override;
  void OnPress() override;
  /// One physics step of the spring.
  void Step(float dt);

 private:
  void FixedUpdate() override;
};

}  // namespace brinko
