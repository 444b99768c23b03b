#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

// Questions about what is where on the screen. Pixels count from its bottom left corner.
namespace brinko::Ui {

/// The objects of all graphics that would stop a touch there, topmost first.
std::vector<Ref<Object>> RaycastAll(Vec2 pixel);
/// The topmost of them.
Ref<Object> Raycast(Vec2 pixel);
/// The objects that would get the press and the drag of a touch there.
Ref<Object> PressTargetAt(Vec2 pixel);
Ref<Object> DragTargetAt(Vec2 pixel);

/// Whether the pointer, or that finger, was over a graphic that takes touches as this frame's input
/// arrived, whatever its handlers have done since.
bool IsPointerOverUi();
bool IsFingerOverUi(int finger);

/// Where a pixel falls on the plane of an element, in the element's own space and in the world.
/// Empty when the element is scaled to nothing or seen edge on.
std::optional<Vec2> ScreenToLocal(const Object& element, Vec2 pixel);
std::optional<Vec3> ScreenToWorld(const Object& element, Vec2 pixel);
/// The pixel of a world point as the element's canvas shows it.
Vec2 WorldToScreen(const Object& element, Vec3 point);
bool ContainsPixel(const Object& element, Vec2 pixel);

/// The upright box around an element's rectangle, in pixels.
Rect ScreenRect(const Object& element);
/// The part of that box that the screen and the masks leave. Empty when nothing is left, or when
/// the element is inactive, on no enabled canvas or faded out by its groups. The element needs no
/// graphic of its own, and may be covered by others.
std::optional<Rect> VisibleRect(const Object& element);
/// Whether it has a `VisibleRect` and a live graphic that is not transparent.
bool IsDrawn(const Object& element);
/// Whether all that shows of it lies under one plain, wholly opaque rectangle drawn above it, as a
/// window's panel: found through what takes touches where the middle of it shows, so a cover that
/// lets touches through, and one that is a picture, are not seen.
bool IsHidden(const Object& element);

}  // namespace brinko::Ui
