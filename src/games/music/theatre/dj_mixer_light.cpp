/*
 * Runs a light beam with two endless tasks, one for its alpha and one for its sway. Their progress
 * is kept in fields, so stopping the tasks loses nothing.
 */
#include "games/music/theatre/dj_mixer_light.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

void DJMixerLight::Initialize() {
  if (std::exchange(initialized, true)) return;
  if (!image) image = object->Get<Image>();
  // The image's alpha is the upper limit, so it is read once, before the dimming changes it.
  maxValue = image->color.a;
  color = image->color;
  alpha = color.a;
}

void DJMixerLight::TurnOnLight(float lightSpeed) {
  object->SetActive(true);
  Initialize();
  speed = lightSpeed;
  lightOn.Stop();
  rotation.Stop();
  lightOn = Run(TurnOnlightsDelayed());
  rotation = Run(Rotate());
}

void DJMixerLight::TurnOffLight() {
  lightOn.Stop();
  rotation.Stop();
  object->SetActive(false);
}

Task DJMixerLight::TurnOnlightsDelayed() {
  if (!std::exchange(waited, true)) co_await Seconds(Random::Range(0.0f, 1.0f));
  while (true) {
    // It turns at either end before it steps, so that it never stands still for a frame there.
    if (alpha >= maxValue) {
      turnOn = false;
    } else if (alpha <= minValue) {
      turnOn = true;
    }
    alpha += speed * Time::Delta() * multiplier * (turnOn ? 1 : -1);
    image->color = color.WithAlpha(alpha);
    co_await NextFrame();
  }
}

Task DJMixerLight::Rotate() {
  if (side == 0) side = Random::Range(0.0f, 1.0f) > 0.5f ? maxRotation : -maxRotation;
  while (true) {
    const float step = side * Time::Delta() * speed;
    turned += step;
    object->SetLocalEuler(object->LocalEuler() + Vec3(0, 0, step));
    // `turned` counts from the last turn: with a `side` of 3 the beam goes about 3 degrees out in
    // a second at speed 1, then the same way back to where it began.
    if ((side > 0 && turned > side) || (side < 0 && turned < side)) {
      side = -side;
      turned = 0;
    }
    co_await NextFrame();
  }
}

}  // namespace brinko
