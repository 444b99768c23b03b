/*
 * Combines the wishes of an object's components into one size per axis, and passes registrations
 * and layout requests on to the world's `LayoutSystem`.
 */
#include "platform/ui/layout.h"

#include "platform/scene/rect_transform.h"
#include "platform/ui/internal/layout_system.h"

namespace brinko {

void LayoutComponent::OnEnable() {
  object->MakeRect();
  World::Get<LayoutSystem>().Add(*this);
}

LayoutSize Ui::Measure(const Object& object, Axis axis) {
  // Starts at 0, not at the default of -1, so a source that asks nothing cannot make the result
  // negative.
  LayoutSize size{0, 0, 0};
  for (const auto& component : object.ComponentSpan()) {
    auto* source = dynamic_cast<LayoutSource*>(component.get());
    if (!source || !component->IsLive()) continue;
    const LayoutSize asked = source->Measure(axis);
    size = {std::max(size.min, asked.min), std::max(size.preferred, asked.preferred),
            std::max(size.flexible, asked.flexible)};
  }
  // Comes after the loop because it replaces the largest wish and may lower it: a preferred 80
  // becomes 30 if the element says 30.
  if (const auto* element = object.As<LayoutElement>(); element && element->IsLive()) {
    if (element->minSize[axis] >= 0) size.min = element->minSize[axis];
    if (element->preferredSize[axis] >= 0) size.preferred = element->preferredSize[axis];
    if (element->flexibleSize[axis] >= 0) size.flexible = element->flexibleSize[axis];
  }
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void Ui::MarkLayoutDirty() {
  World::Get<LayoutSystem>().MarkDirty();
}

void Ui::LayOutNow() {
  // A label whose text has just changed has not said so yet.
  MarkLayoutDirty();
  World::Get<LayoutSystem>().Layout();
}

}  // namespace brinko
