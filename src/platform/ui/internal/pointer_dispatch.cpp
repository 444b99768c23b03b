/*
 * Finds who should hear a pointer event and tells them. A table turns each event type into a test
 * for the matching handler interface and a call of its method, while an event trigger answers for
 * itself which types it takes. The search upwards and the delivery use the same test, so an object
 * found for a single type has a receiver for it.
 */
#include "platform/ui/internal/pointer_dispatch.h"

#include "platform/scene/guarded.h"
#include "platform/ui/event_trigger.h"

namespace brinko {
namespace {

struct Route {
  bool (*accepts)(Component&);
  void (*deliver)(Component&, const PointerEvent&);
};

// The cast to a reference throws std::bad_cast on a component that is no Handler, so `deliver` is
// only for one that `accepts` has approved.
template <class Handler, void (Handler::*Method)(const PointerEvent&)>
constexpr Route kRoute{
    [](Component& component) { return dynamic_cast<Handler*>(&component) != nullptr; },
    [](Component& component, const PointerEvent& event) {
      (dynamic_cast<Handler&>(component).*Method)(event);
    },
};

/// In the order of `PointerEventType`.
constexpr Route kRoutes[] = {
    kRoute<HoverHandler, &HoverHandler::OnPointerEnter>,
    kRoute<HoverHandler, &HoverHandler::OnPointerExit>,
    kRoute<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
    kRoute<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
    kRoute<ClickHandler, &ClickHandler::OnClick>,
    kRoute<DragHandler, &DragHandler::OnBeginDrag>,
    kRoute<DragHandler, &DragHandler::OnDrag>,
    kRoute<DragHandler, &DragHandler::OnEndDrag>,
    kRoute<DropHandler, &DropHandler::OnDrop>,
    kRoute<ScrollHandler, &ScrollHandler::OnScroll>,
};

const Route& RouteOf(PointerEventType type) {
  return kRoutes[static_cast<int>(type)];
}

bool Handles(Component& component, PointerEventType type) {
  if (!component.IsLive()) return false;
  const auto* trigger = dynamic_cast<EventTrigger*>(&component);
  return trigger ? trigger->Handles(type) : RouteOf(type).accepts(component);
}

}  // namespace

Ref<Object> NearestHandler(Ref<Object> start, std::span<const PointerEventType> types) {
  for (Ref<Object> object = start; object; object = object->Parent()) {
    for (const auto& component : object->ComponentSpan()) {
      // One type is enough to stop here: with the press types, a child that handles only Click is
      // chosen over a parent that handles Down, and a Down sent to the child then reaches nobody.
      if (std::ranges::any_of(types, [&](auto type) { return Handles(*component, type); }))
        return object;
    }
  }
  return {};
}

void Dispatch(Ref<Object> target, PointerEventType type, const PointerEvent& event) {
  if (!target) return;
  // Chosen beforehand: one handler may switch the object off, or add components, before the next.
  std::vector<Component*> receivers;
  for (const auto& component : target->ComponentSpan()) {
    if (Handles(*component, type)) receivers.push_back(component.get());
  }
  for (Component* receiver : receivers) {
    if (auto* trigger = dynamic_cast<EventTrigger*>(receiver)) {
      trigger->On(type).Emit(event);
    } else {
      // A handler that throws does not keep the receivers after it from being told.
      Guarded(typeid(*receiver), [&] { RouteOf(type).deliver(*receiver, event); });
    }
  }
}

void DispatchUpwards(Ref<Object> start, PointerEventType type, const PointerEvent& event) {
  Dispatch(NearestHandler(start, {&type, 1}), type, event);
}

}  // namespace brinko
