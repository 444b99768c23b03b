/*
 * Turns a finger's place on a clock face into a whole hour. Press and drag both go through
 * UpdateMinuteHand(), which rounds the finger's angle to a step of 30 degrees, turns the hour hand
 * and keeps the hour in currentHour; lifting the finger raises the event. Wake() has to run before
 * the first drag, as the click plays through the source it sets up.
 */
#include "games/space_time/clock/analog_clock.h"

#include <cmath>

#include "content/content_lookup.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/queries.h"

namespace brinko::space_time {

void AnalogClock::Wake() {
  m_audioSource = object->GetOrAdd<AudioSource>();
  m_audioSource->clip = LoadBuiltIn<AudioClip>("Sounds/Effects/effect_click");
}

void AnalogClock::RotateClockHands(int hour, int minute) {
  // Negative angles turn clockwise.
  hourHandTransform->SetLocalEuler({0, 0, -30.0f * static_cast<float>(hour)});
  minuteHandTransform->SetLocalEuler({0, 0, -6.0f * static_cast<float>(minute)});
  currentHour = hour;
}

int AnalogClock::StepOf(float degreesFromRight) {
  return RoundToInt((degreesFromRight - 90) / 30);
}

// Steps grow anticlockwise and hours clockwise, hence the minus; adding 12 lifts a negative
// remainder. A finger at the right, 0 degrees, gives step -3 and hour 3; at the left, 180 degrees,
// step 3 gives -3, then 9.
int AnalogClock::HourOfStep(int step) {
  return ((-step % 12) + 12) % 12;
}

void AnalogClock::OnPointerDown(const PointerEvent& event) {
  if (canMoveHourHand) UpdateMinuteHand(event.position);
}

void AnalogClock::OnDrag(const PointerEvent& event) {
  if (canMoveHourHand) UpdateMinuteHand(event.position);
}

void AnalogClock::OnPointerUp(const PointerEvent&) {
  if (canMoveHourHand && OnEndMoveClockHands.HasBindings()) OnEndMoveClockHands.Emit();
}

void AnalogClock::UpdateMinuteHand(Vec2 pointer) {
  // From the middle of the face, whose rectangle's pivot is its centre.
  const std::optional<Vec2> d = Ui::ScreenToLocal(*object, pointer);
  // At the exact middle atan2 would return 0 and read as three o'clock.
  if (!d || (d->x == 0 && d->y == 0)) return;
  const int step = StepOf(std::atan2(d->y, d->x) * 57.29578f);
  hourHandTransform->SetEuler({0, 0, 30.0f * static_cast<float>(step)});
  currentHour = HourOfStep(step);
  // A rotation and its negative are the same turn: one click for each new hour.
  const float z = hourHandTransform->Rotation().z;
  if (z != lastAngle && z != -lastAngle) {
    lastAngle = z;
    m_audioSource->Play();
  }
}

}  // namespace brinko::space_time
