#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/ui/axis.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

class Scrollbar;

/// What happens at the ends of the content.
enum class ScrollEnds { Elastic, Clamped, None };

/// Moves `content` within the content's parent, the viewport, which usually has a `Mask`. It needs
/// a graphic on or below its object to be touched; a clear image will do. A drag along an axis on
/// which it does not scroll goes to the scroll view around it.
class ScrollView final : public Component,
                         public HoverHandler,
                         public DragHandler,
                         public ScrollHandler {
 public:
  /// Makes `view` a masked scroll view, with a child "Content" that starts at its top or left edge
  /// and is stretched along the other axis.
  static ScrollView& AddTo(Object& view, Axis axis);

  Ref<Object> content;
  bool horizontal = true;
  bool vertical = true;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// In the viewport's units a second.
  Vec2 velocity{0};
  /// Follows and drives the view along the bar's own axis.
  Ref<Scrollbar> scrollbar;
  /// Fired with `NormalizedPosition` in each frame in which the content moved.
  Event<Vec2> onValueChanged;

  /// 0 shows the content's left or bottom end, and 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  /// Scrolls just far enough to show an element of the content.
  void Reveal(const Object& element);
  bool IsDragging() const { return drag->active; }
  void StopMovement() { velocity = Vec2(0); }

  void LateUpdate() override;
  void OnDisable() override;
  /// A touch catches it while it glides.
  void OnPointerEnter(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  struct Drag {
    bool active = false;
    int finger = 0;
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    Ref<ScrollView> passedTo;
  };
  /// The anchored positions of the content between which it fills the viewport.
  struct Range {
    Vec2 low;
    Vec2 high;
  };

  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  Object& Viewport() const;
  Range Limits() const;
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  void Glide();
  void SyncScrollbar();

  Uncopied<Drag> drag;
  Vec2 lastPosition{0};
};

}  // namespace brinko
