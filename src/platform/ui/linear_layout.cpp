/*
 * Plans rows and columns with one algorithm, told apart by `direction`. Along that axis the
 * children's wishes add up and share the room; across it each child is fitted by itself. `WishOf`
 * supplies the wishes both to `Measure`, which reports the group's own size to its parent, and to
 * `Plan`, so the two agree.
 */
#include "platform/ui/linear_layout.h"

#include "platform/scene/rect_transform.h"

namespace brinko {

size_t LinearLayout::Fingerprint() const {
  return FingerprintOf(padding, childAlignment, spacing, controlChildWidth, controlChildHeight,
                       expandChildWidth, expandChildHeight);
}

bool LinearLayout::Controls(Axis axis) const {
  return axis == kHorizontal ? controlChildWidth : controlChildHeight;
}

LayoutSize LinearLayout::WishOf(const Slot& slot, Axis axis) const {
  const float own = slot.child->Rect().Size()[axis];
  // A child that keeps its size asks for exactly that, as minimum and preferred alike, so it is
  // not squeezed.
  LayoutSize wish = Controls(axis) ? Ui::Measure(*slot.child, axis) : LayoutSize{own, own, 0};
  if (axis == kHorizontal ? expandChildWidth : expandChildHeight)
    wish.flexible = std::max(wish.flexible, 1.0f);
  return wish;
}

LayoutSize LinearLayout::TotalWish(const std::vector<Slot>& slots, Axis axis) const {
  const bool along = axis == direction;
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  // Gaps lie between children only: three children with spacing 10 need 20, and none need 0.
  const float gaps = along ? spacing * std::max(Count(slots) - 1, 0) : 0;
  LayoutSize total{gaps, gaps, 0};
  for (const Slot& slot : slots) {
    const LayoutSize wish = WishOf(slot, axis);
    total = {join(total.min, wish.min), join(total.preferred, wish.preferred),
             join(total.flexible, wish.flexible)};
  }
  return total;
}

LayoutSize LinearLayout::Measure(Axis axis) {
  const LayoutSize total = TotalWish(EmptySlots(), axis);
  return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayout::Plan(std::vector<Slot>& slots) const {
  PlanAlong(slots);
  PlanAcross(slots);
}

void LinearLayout::PlanAlong(std::vector<Slot>& slots) const {
  const Axis axis = direction;
  const LayoutSize total = TotalWish(slots, axis);
  const float room = Room(axis);
  // How far the room reaches from the minimum to the preferred total. With totals of 100 and 200,
  // a room of 150 gives 0.5, and each child gets the size halfway between its own two.
  const float comfort =
      total.preferred > total.min ? InverseLerp(total.min, total.preferred, room) : 1;
  const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

  // A line that overflows starts at the edge, so that its first children can be scrolled to.
  const float length = std::min(total.preferred + spare, room);
  float start = StartOf(axis, length);
  for (Slot& slot : slots) {
    const LayoutSize wish = WishOf(slot, axis);
    float share = Lerp(wish.min, wish.preferred, comfort);
    // Spare room goes by weight: 200 shared by weights 1 and 3 adds 50 and 150. `spare` is above 0
    // only if the total weight is, so this never divides by 0.
    if (spare > 0) share += spare * wish.flexible / total.flexible;
    slot.size[axis] = Controls(axis) ? share : wish.preferred;
    slot.start[axis] = start + (share - slot.size[axis]) * AlignmentAlong(axis);
    start += share + spacing;
  }
}

void LinearLayout::PlanAcross(std::vector<Slot>& slots) const {
  const Axis axis = Across(direction);
  for (Slot& slot : slots) {
    const LayoutSize wish = WishOf(slot, axis);
    const float largest = Controls(axis) && wish.flexible > 0 ? INFINITY : wish.preferred;
    // `Ui::Measure` keeps preferred at or above min, as `clamp` requires. For wishes of 20 and 60,
    // a room of 100 gives 60, or 100 if the child is controlled and flexible; a room of 10 gives
    // 20, which overflows.
    slot.size[axis] = std::clamp(Room(axis), wish.min, largest);
    slot.start[axis] = StartOf(axis, slot.size[axis]);
  }
}

}  // namespace brinko
