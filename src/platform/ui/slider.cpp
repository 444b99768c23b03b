/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Touches become values through `SetValue`, as calls from code do.
 */
#include "platform/ui/slider.h"

#include "platform/scene/rect_transform.h"

namespace brinko {

float Slider::Allowed(float wanted) const {
  // The limits come after the rounding, so a fractional `maxValue` of 2.5 can itself be the
  // result.
  return std::max(minValue, std::min(wholeNumbers ? std::nearbyint(wanted) : wanted, maxValue));
}

float Slider::Value() const {
  return Allowed(value);
}

void Slider::SetValue(float newValue) {
  // Read through `Value`, as the limits may have changed since the value was stored.
  const float before = Value();
  SetValueSilently(newValue);
  if (value != before) onValueChanged.Emit(value);
}

void Slider::SetValueSilently(float newValue) {
  value = Allowed(newValue);
  LateUpdate();
}

void Slider::LateUpdate() {
  if (fill) SetAnchorsAlong(fill->Rect(), axis, 0, Share());
  if (handle) SetAnchorsAlong(handle->Rect(), axis, Share(), Share());
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Ref<Object> moved = handle ? handle : fill;
  const Object& track = moved ? *moved->Parent() : *object;
  SetValue(Lerp(minValue, maxValue, ShareAlong(track, axis, event.position)));
}

}  // namespace brinko
