#include "challenges/widgets/cameras/look_round_hint.h"

#include "behaviours/compass_jni.h"
#include "platform/input/input.h"
#include "platform/scene/screen.h"
#include "shell/hand_hint.h"

namespace brinko {
namespace {

/// A drag across the middle of the view, as the finger would turn it, and the hand's tilt.
constexpr float kFrom = 0.7f;
constexpr float kTo = 0.3f;
constexpr float kHeight = 0.5f;
constexpr float kSeconds = 1.5f;
constexpr float kTilt = 25;

}  // namespace

void LookRoundHint::Start() {
  if (Input::Gyroscope() || CompassJNI::IsSupported()) return;
  shownAt = object->Rotation();
  const Vec2 size = Screen::Size();
  hand = UIViewsController::ShowHandHintOnScreen({size.x * kFrom, size.y * kHeight},
                                                 {size.x * kTo, size.y * kHeight}, kSeconds, kTilt,
                                                 true, HHMode::DRAG);
}

void LookRoundHint::Update() {
  if (hand && Angle(shownAt, object->Rotation()) >= kTurned) End();
}

void LookRoundHint::End() {
  if (hand) UIViewsController::HideHandHint(hand);
  hand = {};
}

}  // namespace brinko
