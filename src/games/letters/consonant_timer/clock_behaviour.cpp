/*
 * Drives two clock hands once a frame, from local time or from a running countdown. StartCountdown
 * arms the count, Update takes off a second whenever game time passes the stamp, and SubstractTime
 * can take more in between. Both modes give Turn a percentage of a full circle.
 */
#include "games/letters/consonant_timer/clock_behaviour.h"

#include <chrono>

#include "platform/base/wall_clock.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/label.h"

namespace brinko::consonant_timer {

void ClockBehaviour::SetClockMode(ClockMode mode) {
  clockMode = mode;
  StopCountdown();
}

void ClockBehaviour::StartCountdown(int seconds, Ref<Label> output, Ref<Object> listener) {
  countdownStamp = 0;
  secondStamp = seconds >= 0 && seconds < 60 ? seconds : 60;
  countdownActive = true;
  callback = listener;
  if (countdownInitialTime == 0) countdownInitialTime = secondStamp;
  if (output) outputTimeText = output;
}

void ClockBehaviour::SubstractTime(int seconds) {
  // Strictly less, so the result stays above zero: 3 from 5 leaves 2, while 3 from 3 changes
  // nothing and Update alone ends the count.
  if (seconds < secondStamp) secondStamp -= seconds;
}

void ClockBehaviour::Ring() {
  if (audioSource && ringClip) audioSource->PlayOneShot(ringClip);
  Tween::Rotate(object, {0, 0, 12}, 0.08f).PingPong(6);
}

float ClockBehaviour::GetFloatAbs() const {
  if (countdownInitialTime == 0) return 0;
  // Multiplied before the integer division, which cuts to whole hundredths: 17 of 60 gives 1700 /
  // 60 = 28, so 0.28.
  return static_cast<float>(secondStamp * 100 / countdownInitialTime) / 100;
}

void ClockBehaviour::Turn(Object& hand, int percent) {
  // Clockwise, as a hand goes.
  hand.SetLocalEuler({0, 0, -static_cast<float>(percent) * 3.6f});
}

void ClockBehaviour::Update() {
  if (clockMode == ClockMode::CurrentTime) {
    if (H) H->SetActive(true);
    const auto now = std::chrono::system_clock::to_time_t(WallClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    if (M) Turn(*M, local.tm_min * 100 / 60);
    if (H) Turn(*H, local.tm_hour * 100 / 12);
    return;
  }
  if (!countdownActive) return;
  if (H) H->SetActive(false);
  if (countdownStamp < Time::Now()) {
    countdownStamp = Time::Now() + 1;
    --secondStamp;
  }
  if (M) Turn(*M, secondStamp * 100 / 60);
  if (outputTimeText) outputTimeText->text = std::to_string(secondStamp);
  if (secondStamp > 0) return;
  // Stopped before the listener hears of it, so that a countdown started from the callback stays
  // active.
  StopCountdown();
  if (callback) callback->Send(&CountdownListener::OnCountdownComplete, *this);
}

}  // namespace brinko::consonant_timer
