/*
 * Gives objects small repeating movements, worked out each frame from the clock or the current
 * scale, and a short bounce on a press.
 */
#include "challenges/widgets/motion/idle_motion.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

void AnimateScale::Update() {
  float scale = object->LocalScale().x;
  if (scale <= 1) direction = 1;
  if (scale >= maxScale) direction = -1;
  scale += direction * FrameShare(seconds);
  object->SetLocalScale({scale, scale, 1});
}

void TagAnimBounce::OnPress() {
  RunInstead(*this, bounce, OverTime(0.3f, [this](float t) {
    // The product t * (1 - t) is 0 at both ends and 0.25 halfway, so the scale peaks at 1.2 times
    // the initial one.
    object->SetLocalScale(initialScale * (1 + 0.8f * t * (1 - t)));
  }));
}

void SquishAndRotate::Start() {
  phase = Random::Range(0, 180);
}

void SquishAndRotate::Update() {
  const float angle = phase + Time::Now();
  // Maps -1..1 to 0..1. Cosine and sine peak a quarter turn apart, so x and y do not stretch
  // together.
  const Vec2 share = (Vec2(std::cos(angle), std::sin(angle)) + 1.0f) / 2.0f;
  object->SetLocalScale(Vec3(glm::mix(minSquish, maxSquish, share), object->LocalScale().z));
  object->Rotate(kForward * rotationSpeedAngle * Time::Delta());
}

void FloatingEffect::Update() {
  Vec3 position = object->Position();
  position.y = restHeight + amplitude * std::sin(speed * Time::Now());
  object->SetPosition(position);
}

}  // namespace brinko
