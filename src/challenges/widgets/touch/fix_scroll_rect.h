#pragma once

#include "platform/scene/object.h"
#include "platform/ui/scroll_view.h"

namespace brinko {

/// Hands the drags on an element of a nested list to the view around the list.
class FixScrollRect final : public Component,
                            public PointerDownHandler,
                            public DragHandler,
                            public ScrollHandler {
 public:
  /// Set by the menu, to the view of the section that it shows.
  static inline Ref<ScrollView> mainScroll;
  /// A drag began since the last press, so a tap that ends it is not meant as one.
  static inline bool dragged = false;

  void OnPointerDown(const PointerEvent&) override { dragged = false; }
  void OnBeginDrag(const PointerEvent& event) override {
    dragged = true;
    if (mainScroll) mainScroll->OnBeginDrag(event);
  }
  void OnDrag(const PointerEvent& event) override {
    if (mainScroll) mainScroll->OnDrag(event);
  }
  void OnEndDrag(const PointerEvent& event) override {
    if (mainScroll) mainScroll->OnEndDrag(event);
  }
  void OnScroll(const PointerEvent& event) override {
    if (mainScroll) mainScroll->OnScroll(event);
  }
};

}  // namespace brinko
