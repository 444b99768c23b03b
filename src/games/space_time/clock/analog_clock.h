#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::space_time {

/// A clock face with two hands. While `canMoveHourHand` holds, a finger on the face turns the hour
/// hand to the nearest hour, with a click at each new hour, and lifting it raises
/// `OnEndMoveClockHands`.
class AnalogClock final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public DragHandler {
 public:
  /// Pictures as large as the face, with their hand pointing at twelve.
  Ref<Object> hourHandTransform;
  Ref<Object> minuteHandTransform;
  bool canMoveHourHand = false;
  Ref<AudioSource> m_audioSource;
  Event<> OnEndMoveClockHands;
  /// 0 to 11, 0 at twelve o'clock.
  int currentHour = 0;

  void Wake() override;
  void RotateClockHands(int hour, int minute);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// The hour that a finger at that angle from twelve o'clock points to, in steps of 30 degrees
  /// that go anticlockwise, as the hand is turned: a finger halfway between two hours goes to the
  /// even step.
  static int StepOf(float degreesFromRight);
  static int HourOfStep(int step);

 private:
  void UpdateMinuteHand(Vec2 pointer);

  float lastAngle = 0;
};

}  // namespace brinko::space_time
