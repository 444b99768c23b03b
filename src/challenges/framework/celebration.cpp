/*
 * Builds the shared decorations and entrance effects of the celebration screens, starting the
 * tweens as it goes.
 */
#include "challenges/framework/celebration.h"

#include "platform/scene/easing.h"
#include "platform/ui/tweens.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

Object& Celebration::AddRays(Object& parent, const Place& place) {
  Object& rays = *AddPicture(parent, "Rays", Picture("Images/Challenges/rays"), place).object;
  // A full turn takes 30 seconds, 12 degrees a second; the linear easing keeps the speed even
  // where the loop restarts.
  Tween::Spin(rays, kForward, -360, 30).Easing(Ease::Linear).Loop();
  return rays;
}

Object& Celebration::AddRibbon(Object& parent, std::string name, Text text, const Place& place) {
  Object& ribbon =
      *AddPanel(parent, std::move(name), place, {.color = kPurple, .radius = kRound}).object;
  AddBorder(ribbon, kWhite, kRound, 2);
  AddLabel(ribbon, "Text", std::move(text), {.w = -18, .h = -5},
           {.size = 15, .color = kWhite, .font = Typeface::PrintBold});
  return ribbon;
}

void Celebration::PopIn(Object& object, float delay) {
  // Set before the tween, so the object stays invisible during the delay.
  object.SetLocalScale(0);
  Tween::Scale(object, Vec3(1), 0.45f).Easing(Ease::OutBack).Delay(delay);
}

void Celebration::FadeIn(Object& object) {
  CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
  group.alpha = 0;
  Ui::FadeGroup(group, 1, 1 / 1.3f);
}

}  // namespace brinko
