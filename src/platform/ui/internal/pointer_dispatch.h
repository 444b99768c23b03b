#pragma once

#include <span>

#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

inline constexpr PointerEventType kPressEvents[] = {PointerEventType::Down, PointerEventType::Up,
                                                    PointerEventType::Click};
inline constexpr PointerEventType kDragEvents[] = {
    PointerEventType::BeginDrag, PointerEventType::Drag, PointerEventType::EndDrag};

/// The nearest object, from `start` upwards, with a live component that handles one of the types.
Ref<Object> NearestHandler(Ref<Object> start, std::span<const PointerEventType> types);

/// Tells the live components of `target`, which may be absent, in their order.
void Dispatch(Ref<Object> target, PointerEventType type, const PointerEvent& event);
/// Tells the nearest object that handles the type.
void DispatchUpwards(Ref<Object> start, PointerEventType type, const PointerEvent& event);

}  // namespace brinko
