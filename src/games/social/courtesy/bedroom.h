#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/asset.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {
class AudioSource;
class Material;
}  // namespace brinko

namespace brinko::courtesy {

/// A prop of the bedroom that a level switches off by its object's name.
class Turnoffable : public Component {
 public:
  virtual void TurnOff() {}
};

/// A bedside lamp: each switch toggles its light and the material of its parts.
class Lamp final : public Turnoffable {
 public:
  Ref<Object> light;
  Asset<Material> materialOn;
  Asset<Material> materialOff;
  std::vector<Ref<Object>> materialChangeList;
  Event<> customEvent;

  void TurnOff() override;
};

/// An alarm clock that rings and shakes from the moment it shows, fades its ringing, and stops when
/// tapped, switched off, or once its time is up. It stops once, and then removes itself.
class Clock final : public Turnoffable, public PressHandler {
 public:
  Asset<AudioClip> sfxRing;
  Asset<AudioClip> sfxSwitch;
  float alarm_duration = 10;
  float decreaseVolumeAtSeconds = 3;
  float decreaseVolumeDuration = 3;
  Event<> customEvent;

  void turnOffAlarm();
  void TurnOff() override { turnOffAlarm(); }
  void OnPressClick() override { turnOffAlarm(); }
  void Start() override;

 private:
  Task Vibrate();
  Task alarmTimming();
  Task soundControl();
  Ref<AudioSource> _audioSource;
  float _initRingVolume = 1;
  float _decreaseVolumeDuration = 0;
  bool stopped = false;
};

/// What the bedroom's animations call, each running one scene event.
class BedroomAnimationManager final : public Component {
 public:
  Event<> actionsOnZoomOut;
  Event<> awakeCompanion;
  Event<> enableCompanionAnimator;
  Event<> startLevel;
  Event<> endLevelStartBloom;
  Event<> endLevelEndBloom;

  void ZoomingOut() { actionsOnZoomOut.Emit(); }
  void Sunrise() { awakeCompanion.Emit(); }
  void AnimateCompanion() { enableCompanionAnimator.Emit(); }
  void StartLevel() { startLevel.Emit(); }
  void EndLevelStartBloom() { endLevelStartBloom.Emit(); }
  void EndLevelEndBloom() { endLevelEndBloom.Emit(); }
  /// An event of the room's animation, named as the operation that it calls; others do nothing.
  void Relay(std::string_view operation);
};

}  // namespace brinko::courtesy
