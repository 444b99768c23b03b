#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/place.h"

namespace brinko {

class CanvasGroup;

/// Rings sent out from behind a button, one after another, while `show` holds.
class RadianceCircles final : public Component {
 public:
  std::vector<Ref<Image>> circles;
  float scaleAnimationDuration = 1;
  float timeBetweenCircles = 0.25f;
  float timeToRepeat = 2;
  /// How far a ring grows past the button on each side, as a share of its size.
  float addPercentageValue = 0.5f;
  Color fromColor = kWhite;
  Color toColor = kWhite.WithAlpha(0);
  bool show = false;

  void ShowCircles();
  void StopCircles() { show = false; }

 private:
  Task ShowCirclesRoutine();
  Task AnimateCircle(Ref<Image> circle);
};

/// A round button that plays a few seconds of a piece from a random place when touched, swelling
/// and shrinking meanwhile while its rings go out.
class AudioButton final : public Component,
                          public ClickHandler,
                          public PointerDownHandler,
                          public PointerUpHandler {
 public:
  Ref<RadianceCircles> radianceCircles;
  Ref<AudioSource> audioSource;
  Ref<CanvasGroup> fading;
  /// The touch target.
  Ref<Image> image;
  Asset<AudioClip> clip;
  int sampleDuration = 7;
  float fadeOutVolumeDuration = 1;
  float volume = 1;
  bool playingClip = false;
  bool clickEnabled = false;

  void Start() override { Initialize(); }
  void SetAudioButton(Asset<AudioClip> music, int duration);
  void ShowAudioButton();
  void HideAudioButton();
  void EnableClick();
  void DisableClick();
  /// The pulse, for `sampleDuration` seconds.
  void StartPlayingAnimation();
  /// An excerpt, always from a random place.
  void PlayAudioClip(bool random);

  void OnClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Initialize();
  Task AnimateScale();
  Task ScaleTo(float scale, float seconds);
  Task PlayAudioForSeconds();

  bool initialized = false;
  TaskHandle playingAudioCrt;
  TaskHandle scaleAnimation;
};

/// The button with its rings, in `parent`.
AudioButton& AddAudioButton(Object& parent, const theme::Place& place);

}  // namespace brinko
