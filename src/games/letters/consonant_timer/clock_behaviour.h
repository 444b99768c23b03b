#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::consonant_timer {

class ClockBehaviour;

/// The object that a countdown tells of its end.
class CountdownListener {
 public:
  virtual void OnCountdownComplete(ClockBehaviour& clock) = 0;

 protected:
  ~CountdownListener() = default;
};

/// A clock face with two hands that shows the time of day, or counts seconds down with its long
/// hand as the seconds hand.
class ClockBehaviour final : public Component {
 public:
  enum class ClockMode { CurrentTime, Countdown };

  /// The hour hand and the minute hand; each turns about its own z.
  Ref<Object> H;
  Ref<Object> M;
  ClockMode clockMode = ClockMode::CurrentTime;
  /// The first countdown's length, the reference of `GetFloatAbs`; later ones leave it.
  int countdownInitialTime = 0;
  /// When the next second goes, in game time.
  float countdownStamp = 0;
  int secondStamp = 0;
  bool countdownActive = false;
  Ref<Label> outputTimeText;
  Ref<Object> callback;
  Ref<AudioSource> audioSource;
  Asset<AudioClip> ringClip;

  void SetClockMode(ClockMode mode);
  /// At most 60 seconds; the first one goes at the next frame.
  void StartCountdown(int seconds, Ref<Label> output, Ref<Object> listener);
  void StopCountdown() { countdownActive = false; }
  /// Only while more than that many seconds are left.
  void SubstractTime(int seconds);
  /// Rings and shakes.
  void Ring();
  /// The share of the first countdown that is left, in steps of 0.01.
  float GetFloatAbs() const;
  int GetTimeLeft() const { return secondStamp; }

  void Update() override;

 private:
  void Turn(Object& hand, int percent);
};

}  // namespace brinko::consonant_timer
