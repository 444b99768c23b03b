#pragma once

#include <functional>

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"

namespace brinko {

/// Its size is on a spring: it grows in, bounces when touched, and shrinks away when hidden.
class InteractiveElement final : public PhysicsStepped, public PressHandler {
 public:
  /// A press on its collider is a touch.
  bool handleMouseDown = false;
  /// Played at each touch; may be absent.
  Ref<AudioSource> audioSource;
  float restScale = 1;
  float damping = 0.1f;
  /// At 1 it is rigid, and touches do not show.
  float stiffness = 1;
  float touchForce = 10;
  /// Refuses a touch by giving false.
  std::function<bool()> onClick;

  void Show() { shown = true; }
  void Hide() { shown = false; }
  void OnTouch();

  void OnPress() override;
  void Update() override;

 private:
  void FixedUpdate() override;

  bool shown = true;
  float position = 0;
  float velocity = 0;
};

}  // namespace brinko
