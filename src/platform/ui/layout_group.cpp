/*
 * Turns the slots that a subclass plans into anchored child rectangles. `ArrangeChildren` gathers
 * the children, lets `Plan` fill in sizes and starts, and writes them only if they differ from the
 * last arrangement.
 */
#include "platform/ui/layout_group.h"

#include "platform/scene/rect_transform.h"

namespace brinko {

void LayoutGroup::OnEnable() {
  LayoutComponent::OnEnable();
  // Forgets the last plan, so that the next pass places the children even if nothing has changed.
  placed.clear();
}

void LayoutGroup::ArrangeChildren() {
  std::vector<Slot> slots = EmptySlots();
  Plan(slots);
  // Only sizes are checked against the children, not positions, so a child that a script moved is
  // left there.
  const bool sizesHold = std::ranges::all_of(
      slots, [](const Slot& slot) { return slot.child->Rect().Size() == slot.size; });
  if (slots == placed && sizesHold) return;

  for (const Slot& slot : slots) {
    // Slots count downwards but anchored positions upwards, hence the signs. Start (10, 20), size
    // (100, 40) and a central pivot give (60, -40).
    const Vec2 position{slot.start.x + slot.size.x * slot.pivot.x,
                        -slot.start.y - slot.size.y * (1 - slot.pivot.y)};
    slot.child->Rect().SetAnchor({0, 1}).SetSizeDelta(slot.size).SetAnchoredPosition(position);
  }
  placed = std::move(slots);
}

std::vector<LayoutGroup::Slot> LayoutGroup::EmptySlots() const {
  std::vector<Slot> slots;
  for (Object* child : object->ChildSpan()) {
    if (!child->IsActive() || !child->HasRect()) continue;
    const auto* element = child->As<LayoutElement>();
    if (element && element->IsLive() && element->ignoreLayout) continue;
    slots.push_back({.child = child, .pivot = child->Rect().Pivot()});
  }
  return slots;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
  return object->Rect().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
  // `Align` runs in rows of three: `Right` is 5, so 5 % 3 gives 1 across and 5 / 3 gives 0.5 down.
  const int index = static_cast<int>(childAlignment);
  return (axis == kHorizontal ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
  return (axis == kHorizontal ? padding.left : padding.top) +
         (Room(axis) - length) * AlignmentAlong(axis);
}

}  // namespace brinko
