/*
 * Animates interface elements by flashing colours, by growing and fading them away, or by leading
 * an object round a rectangle.
 */
#include "challenges/widgets/effects/ui_effects.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"

namespace brinko {

void AnimateButtonAnswer::WrongAnswer() {
  RunInstead(*this, flash, OverTime(duration, [this](float t) {
    for (const Ref<Image>& image : buttonImages) {
      image->color = Lerp(wrongAnswerButtonColor, buttonColor, t);
    }
    // The text holds the wrong colour for the first half, then jumps to the blend at `t` and
    // follows it.
    if (buttonText) buttonText->color = Lerp(wrongAnswerTextColor, textColor, t > 0.5f ? t : 0);
  }));
}

void ScaleAndHide::Play() {
  if (!object->IsActive()) return;
  // Only the first play since `ReShow` records scale and colours; a replay halfway would otherwise
  // take faded values for the originals.
  if (!std::exchange(played, true)) {
    initialScale = object->LocalScale();
    for (const Ref<Graphic>& graphic : object->GetAllInChildren<Graphic>()) {
      fading.emplace_back(graphic, graphic->color);
    }
  }
  RunInstead(*this, hiding, Hide());
}

void ScaleAndHide::ReShow() {
  hiding.Stop();
  // Restores the scale and colours from `fading`, so it must come before the list is cleared.
  if (std::exchange(played, false)) Show(0);
  fading.clear();
  object->SetActive(true);
}

Task ScaleAndHide::Hide() {
  co_await OverTime(duration, [this](float t) { Show(t); });
  object->SetActive(false);
  if (onEnd) onEnd();
}

void ScaleAndHide::Show(float progress) {
  object->SetLocalScale(initialScale * (1 + progress * maxScale));
  for (const auto& [graphic, color] : fading) {
    if (graphic) graphic->color = color.WithAlpha(color.a * (1 - progress));
  }
}

void Animator2dObjectsRot::Start() {
  corners = rect->Rect().WorldCorners();
  if (Random::Value() > 0.5f) std::ranges::reverse(corners);
  speed = Random::Range(velocity.x, velocity.y) * glm::distance(corners[0], corners[2]);
  corner = Random::Range(0, 4);
  along = Random::Value();
}

void Animator2dObjectsRot::FixedUpdate() {
  const float length = glm::length(Side());
  // A side without length adds a whole 1, which avoids a division by zero and lets the corner move
  // on.
  along += length > 0 ? Time::kPhysicsStep * speed / length : 1;
  if (along > 1) {
    along = 0;
    corner = (corner + 1) % 4;
  }
  // The phase starts at 1, so the first step already picks a random period and strength.
  phase += Time::kPhysicsStep / period;
  if (phase > 1) {
    phase = 0;
    period = Random::Range(randomLength.x, randomLength.y);
    strength = Random::Range(randomForce.x, randomForce.y);
  }
  const Vec3 side = Side();
  // Sideways to the border and in proportion to the side's length. The sine is 0 at both ends of a
  // phase, so a new strength causes no jump.
  const Vec3 wobble = Vec3(side.y, -side.x, 0) * strength * std::sin(2 * kPi * phase);
  object->SetPosition(Lerp(object->Position(), corners[corner] + side * along + wobble, blending));
}

}  // namespace brinko
