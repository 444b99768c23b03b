/*
 * Projects an element's four world corners to the screen and judges visibility by how many fall
 * inside it.
 */
#include "behaviours/rect_transform_extension.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"

namespace brinko::RectTransformExtension {

int CountCornersVisibleFrom(const Object& element) {
  const Rect screen{Vec2(0), Screen::Size()};
  // Corners alone count, so an element larger than the screen can give 0.
  return std::ranges::count_if(element.Rect().WorldCorners(), [&](Vec3 corner) {
    return screen.Contains(Ui::WorldToScreen(element, corner));
  });
}

bool IsFullyVisibleFrom(const Object& element) {
  return element.IsActive() && CountCornersVisibleFrom(element) == 4;
}

bool IsVisibleFrom(const Object& element) {
  return element.IsActive() && CountCornersVisibleFrom(element) > 0;
}

// Width over height: 400 by 200 gives 2.
float GetAspectRatioXY(const Bounds& bounds) {
  return bounds.Size().x / bounds.Size().y;
}

}  // namespace brinko::RectTransformExtension
