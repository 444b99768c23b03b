#include "theme/press_effect.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/queries.h"
#include "platform/ui/selectable.h"

namespace brinko::theme {
namespace {

constexpr float kSqueezed = 0.94f;
constexpr float kSpeed = 0.9f;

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

}  // namespace brinko::theme
