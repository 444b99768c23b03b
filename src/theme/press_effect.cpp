#include "theme/press_effect.h"

#include <array>

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/queries.h"
#include "platform/ui/selectable.h"

namespace brinko::theme {
namespace {

constexpr float kSqueezed = 0.94f;
constexpr float kSpeed = 0.9f;

/// Degrees at even steps over the wobble.
constexpr std::array kWobble{0.0f, 8.0f, -8.0f, 5.0f, 0.0f};

}  // namespace

void PressEffect::LateUpdate() {
  held = Input::PointerPressed() ? IsTouched() : held && Input::PointerHeld();
  const float goal = held ? kSqueezed : 1;
  if (factor != goal) Squeeze(MoveTowards(factor, goal, kSpeed * Time::kFrame));
}

void PressEffect::OnDisable() {
  held = false;
  Squeeze(1);
}

bool PressEffect::IsTouched() const {
  if (!Ui::ContainsPixel(*object, Input::PointerPosition())) return false;
  const Ref<Selectable> control = object->Get<Selectable>();
  if (control && !control->IsInteractable()) return false;
  const Ref<Object> touched = Ui::Raycast(Input::PointerPosition());
  return touched && touched->IsWithin(*object);
}

void PressEffect::Squeeze(float amount) {
  // A scale other than the one last set here came from someone else, and is the new rest scale.
  if (object->LocalScale() != restScale * factor) restScale = object->LocalScale();
  factor = amount;
  object->SetLocalScale(restScale * factor);
}

Tween Wobble(Object& object) {
  return Tween::Value(object, 0.0f, 1.0f, 0.45f, [shaken = Ref<Object>(object)](float t) {
    const float at = t * (kWobble.size() - 1);
    const size_t step = std::min(static_cast<size_t>(at), kWobble.size() - 2);
    const float degrees = Lerp(kWobble[step], kWobble[step + 1], at - step);
    if (shaken) shaken->SetLocalEuler({0, 0, degrees});
  });
}

}  // namespace brinko::theme
