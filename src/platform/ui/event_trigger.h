#pragma once

#include <map>

#include "platform/scene/event.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// Turns the pointer events of its object into events that a scene can bind.
///
///     pill.Add<EventTrigger>().On(PointerEventType::Up).Bind(option, &Option::Validate);
class EventTrigger final : public Component {
 public:
  /// From the first call on, the object handles that type, even with nothing bound.
  Event<const PointerEvent&>& On(PointerEventType type) { return events[type]; }
  bool Handles(PointerEventType type) const { return events.contains(type); }

 private:
  std::map<PointerEventType, Event<const PointerEvent&>> events;
};

}  // namespace brinko
