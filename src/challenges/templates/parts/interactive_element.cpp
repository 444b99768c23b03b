/*
 * A touch adds speed to a spring that is integrated in fixed steps, and each frame the object's
 * scale eases towards the spring's position.
 */
#include "challenges/templates/parts/interactive_element.h"

#include "platform/scene/time.h"

namespace brinko {

void InteractiveElement::OnTouch() {
  if (onClick && !onClick()) return;
  velocity += touchForce;
  if (audioSource) audioSource->Play();
}

void InteractiveElement::OnPress() {
  if (handleMouseDown) OnTouch();
}

void InteractiveElement::FixedUpdate() {
  const float step = Time::kPhysicsStep;
  const float predicted = position + velocity * (1 - damping) * step;
  const float target = shown ? restScale : 0;
  const float next = std::max(0.0f, predicted + stiffness * (target - predicted));
  // Taken from the distance really moved, so the clamp at zero also limits the speed.
  velocity = (next - position) / step;
  position = next;
}

void InteractiveElement::Update() {
  object->SetLocalScale(0.9f * Vec3(position) + 0.1f * object->LocalScale());
}

}  // namespace brinko
