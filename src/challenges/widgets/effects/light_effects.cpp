/*
 * Sets camera effects and a light's colour anew each frame, from a fade, from two other lights or
 * from the clock.
 */
#include "challenges/widgets/effects/light_effects.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/scene/time.h"

namespace brinko {

void BloomControl::Update() {
  if (!fading || finished.contains(*fading)) return;
  float& threshold = (bloom ? bloom : object->Get<Bloom>())->threshold;
  const float goal = fading == Fade::In ? 0 : 1.5f;
  threshold = MoveTowards(threshold, goal, FrameShare(timeout));
  if (threshold == goal) finished.insert(*fading);
}

void ImageEffectsControl::Start() {
  const ColorGrade& grade = *object->Get<ColorGrade>();
  initIntensity = grade.overlayIntensity;
  saturationDiff = 1 - grade.saturation;
}

void ImageEffectsControl::Update() {
  ColorGrade& grade = *object->Get<ColorGrade>();
  // With the day's light at half its reference, half the initial tint is left.
  grade.overlayIntensity =
      initIntensity * (1 - dayLightControl->intensity / endDayLightRefIntensity);
  // A grade that starts at 0.4 has it at the night's full reference, and reaches 1 at no light.
  grade.saturation = 1 - nightLightControl->intensity / initNightLightRefIntensity * saturationDiff;
}

void ColorLerpLight::Update() {
  light->color = Lerp(a, b, PingPong(Time::Now() * speed, 1));
}

}  // namespace brinko
