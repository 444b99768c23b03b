/*
 * Works out a group's effect from the root down: alphas multiply, so 0.5 inside 0.5 shows at 0.25,
 * and a switch turned off stays off below.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/object.h"

namespace brinko {

void CanvasGroup::SetShown(bool shown) {
  alpha = shown ? 1 : 0;
  interactable = shown;
  blocksTouches = shown;
}

CanvasGroup::Effect CanvasGroup::AppliedTo(Effect above) const {
  // A default Effect is fully on, so whatever the groups above have dimmed or switched off no
  // longer counts.
  if (ignoreParentGroups) above = {};
  return {above.alpha * Clamp01(alpha), above.interactable && interactable,
          above.blocksTouches && blocksTouches};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
  const Effect above = object.Parent() ? EffectOn(*object.Parent()) : Effect{};
  const auto* group = object.As<CanvasGroup>();
  return group && group->IsEnabled() ? group->AppliedTo(above) : above;
}

}  // namespace brinko
