/*
 * Fades by running one task for the canvas group and one for the image, each held by its own
 * handle, so a new fade stops only the one of its kind. `SetAlpha` writes at once and prefers the
 * group, so an object with both keeps its image's alpha.
 */
#include "challenges/widgets/feedback/fading_ui.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace brinko {

void FadingUI::Wake() {
  if (const auto group = object->Get<CanvasGroup>()) group->blocksTouches = initAlpha != 0;
  SetAlpha(initAlpha);
}

void FadingUI::FadeGroup(bool show) {
  const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
  RunInstead(*this, groupFading,
             OverTime(milliseconds / 1000, [group, from = group->alpha, show](float t) {
               group->alpha = std::lerp(from, show ? 1.0f : 0.0f, t);
             }));
  SetGroupTouchable(show);
}

void FadingUI::FadeImage(bool show) {
  const Ref<Image> image = object->Get<Image>();
  const float from = image->color.a;
  const float to = show ? 1 : 0;
  image->takesTouches = show;
  // The time shrinks with the distance left: from alpha 0.25 to 1 at 300 milliseconds takes 225.
  RunInstead(*this, imageFading, OverTime(std::abs(to - from) * milliseconds / 1000, [=](float t) {
    image->color.a = std::lerp(from, to, t);
  }));
}

void FadingUI::FadeTo(float alpha) {
  const Ref<Image> image = object->Get<Image>();
  RunInstead(*this, imageFading, OverTime(milliseconds / 1000, [=](float t) {
    // Blends from the current alpha in each step, not from the first one: on the way from 0 to 1,
    // shares of 0.25 and 0.5 give 0.25 and then 0.625. The last share is 1 and lands on `alpha`.
    image->color.a = std::lerp(image->color.a, alpha, t);
  }));
}

void FadingUI::Fade(bool show) {
  if (object->Get<CanvasGroup>()) FadeGroup(show);
  if (object->Get<Image>()) FadeImage(show);
}

void FadingUI::AlphaZero() {
  SetAlpha(0);
  if (object->Get<CanvasGroup>()) SetGroupTouchable(false);
}

void FadingUI::SetAlpha(float alpha) {
  if (const auto group = object->Get<CanvasGroup>()) {
    group->alpha = alpha;
  } else if (const auto image = object->Get<Image>()) {
    image->color.a = alpha;
  }
}

void FadingUI::SetGroupTouchable(bool touchable) {
  object->Get<CanvasGroup>()->blocksTouches = touchable;
  if (const auto image = object->Get<Image>()) image->takesTouches = touchable;
}

FadingUI& MakeFading(Object& object, bool shown, float milliseconds) {
  object.GetOrAdd<CanvasGroup>();
  return object.Add<FadingUI>(milliseconds, shown ? 1 : 0);
}

}  // namespace brinko
