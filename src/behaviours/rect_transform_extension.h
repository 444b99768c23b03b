#pragma once

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

/// Whether a UI element's corners are on the screen, as its own canvas shows it. Masks and what
/// covers it play no part; `Ui::VisibleRect` heeds masks.
namespace brinko::RectTransformExtension {

int CountCornersVisibleFrom(const Object& element);
/// These two are false for an inactive object.
bool IsFullyVisibleFrom(const Object& element);
bool IsVisibleFrom(const Object& element);
float GetAspectRatioXY(const Bounds& bounds);

}  // namespace brinko::RectTransformExtension
