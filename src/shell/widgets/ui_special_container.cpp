/*
 * Sizes the containers from the root's rectangle, or from the screen when the root has none, then
 * announces the orientation and, in landscape alone, scales the listed elements.
 */
#include "shell/widgets/ui_special_container.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"

namespace brinko {

UISpecialContainer::ORIENTATION_SCREEN UISpecialContainer::GetOrientation() {
  if (Screen::Width() == Screen::Height()) return ORIENTATION_SCREEN::squared;
  return Screen::Width() > Screen::Height() ? ORIENTATION_SCREEN::landscape
                                            : ORIENTATION_SCREEN::portrait;
}

void UISpecialContainer::Resize() {
  if (containers.empty() && object->HasRect()) containers.push_back(object);
  const ORIENTATION_SCREEN orientation = GetOrientation();
  const bool landscape = orientation == ORIENTATION_SCREEN::landscape;
  const Object& root = object->Root();
  Vec2 size = root.HasRect() ? root.Rect().Size() : Screen::SizeInUnits();
  // A root 1000 units wide gives a column of 400.
  if (landscape) size.x /= 2.5f;

  for (const Ref<Object>& container : containers) {
    RectTransform& rect = container->Rect();
    rect.SetSize({noResizeW ? rect.Width() : size.x, noResizeH ? rect.Height() : size.y})
        .SetAnchoredPosition({0, 0});
  }
  // Listeners run in every orientation, and before any element is scaled.
  onScreenResized.Emit(orientation);
  if (!landscape) return;
  for (const ScaleRectItem& item : scaleRectItems) {
    item.rect->SetLocalScale(ScaleOf(item));
  }
}

Vec3 UISpecialContainer::ScaleOf(const ScaleRectItem& item) {
  // The two shares add up to 1: a screen of 1920 by 1080 gives 0.64 and 0.36.
  const Vec2 shares = Screen::Size() / (Screen::Size().x + Screen::Size().y);
  Vec2 scale = item.customScale;
  // A fitted side replaces customScale, and width wins when both are set.
  if (item.fitWidth || item.fitHeight) scale = Vec2(item.fitWidth ? shares.x : shares.y);
  scale *= item.customMultiplier;
  return item.isHand && scale.x > 0.5f ? Vec3(0.5f) : Vec3(scale, 1);
}

}  // namespace brinko
