#pragma once

#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace brinko {

class AudioSource;
class Joystick;

/// A zeppelin that takes off over its sheet when it is tapped, and is steered by the stick, nose
/// first. Leaving the area of the sheet puts it back where it started, ready to take off again.
class MorviZeppelinAR final : public Component, public PressHandler {
 public:
  /// Shown while it flies.
  Ref<Object> clouds;
  /// The node that moves; its forward axis is the nose.
  Ref<Object> zeppelin;
  Ref<Joystick> joystick;
  /// Its local x and z, whatever their signs, are the half width and half depth of the area.
  Ref<Object> sizeMarker;
  /// How far up it rises, in its parent's units.
  float elevation = 1;
  /// In the world's units a second, with the stick pushed all the way.
  float moveVel = 1;
  /// Degrees a second.
  float rotVel = 300;

  bool raising = false;
  bool moving = false;
  Vec3 initialPos{0};
  Vec3 raisedPos{0};
  Quat initialRot = kNoRotation;

  /// Takes off, unless it is up already.
  void PlayAction();
  void OnPressClick() override { PlayAction(); }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Task TakeOff();
  void ShowFlight(bool shown);
  bool InArea() const;
};

/// A hot-air balloon that a tap sends up: it floats at its height with a wobble, drifts with the
/// wind and is steered by the stick, and its burner roars now and then.
class MorviBalloon final : public Component, public PressHandler {
 public:
  /// The node that moves; at rest it is at its parent's origin.
  Ref<Object> balloon;
  Ref<Joystick> joystick;
  /// Shown while it flies.
  Ref<Object> companion;
  Ref<Object> clouds;
  Ref<AudioSource> fireSound;
  /// In its parent's units a second.
  Vec3 windVel{0};
  float controlVel = 0;
  float hopTarget = 0.3f;
  float hopForce = 0.05f;
  float damp = 0.01f;
  float windUpFactor = 0.2f;
  float windTurbulenceFreq = 0.001f;

  /// 0 waiting, 1 flying.
  int state = 0;
  Vec3 V{0};
  /// Seconds to the next roar of the burner.
  float fireTd = 0;
  Vec3 initPos{0};
  float windTurbulence = 0;

  void Start() override;
  void OnEnable() override;
  void OnPressClick() override;
  /// One physics step of flight.
  void Step(float dt);

 private:
  Task Fly();
  void ShowFlight(bool shown);
};

}  // namespace brinko
