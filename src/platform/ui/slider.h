#pragma once

#include "platform/scene/event.h"
#include "platform/ui/axis.h"
#include "platform/ui/selectable.h"

namespace brinko {

/// Its value grows to the right or upwards. It sets the anchors of `fill` and `handle`, each within
/// its own parent; both may be absent.
class Slider final : public Selectable, public DragHandler {
 public:
  Ref<Object> fill;
  Ref<Object> handle;
  Axis axis = kHorizontal;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const;
  /// The value as a share of the range.
  float Share() const { return InverseLerp(minValue, maxValue, Value()); }
  /// A change fires `onValueChanged`, from code too.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Allowed(float wanted) const;

  float value = 0;
};

}  // namespace brinko
