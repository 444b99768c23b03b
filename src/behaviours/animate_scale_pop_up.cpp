/*
 * Moves the object's scale up and down frame by frame, with `goBack` as the direction.
 */
#include "behaviours/animate_scale_pop_up.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko {

void AnimateScalePopUp::TouchAnimateOneTime() {
  onlyOneTime = true;
  stop = false;
}

void AnimateScalePopUp::Wake() {
  scaleOriginal = object->LocalScale().x;
}

void AnimateScalePopUp::Update() {
  if (stop) {
    object->SetLocalScale(scaleOriginal);
    return;
  }
  const float now = object->LocalScale().x;
  // Turns only after passing the limit, so a frame's step may overshoot. From 1 to 1.2 takes 0.2
  // seconds at the default speed.
  if (now > scale) goBack = true;
  if (goBack && now < scaleOriginal) {
    goBack = false;
    stop = onlyOneTime;
    return;
  }
  object->SetLocalScale(now + (goBack ? -1 : 1) * Time::Delta() / secondsCicle);
}

}  // namespace brinko
