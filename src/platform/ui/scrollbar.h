#pragma once

#include "platform/scene/event.h"
#include "platform/ui/axis.h"
#include "platform/ui/selectable.h"

namespace brinko {

/// Sets the anchors of `handle` within the handle's parent.
class Scrollbar final : public Selectable, public DragHandler {
 public:
  Ref<Object> handle;
  Axis axis = kVertical;
  /// From 0 at the left or bottom to 1.
  float value = 0;
  /// The handle's share of the track.
  float size = 0.2f;
  /// Fired with the new value when a touch moves the handle.
  Event<float> onMoved;

  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
};

}  // namespace brinko
