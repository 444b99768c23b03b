/*
 * Small effects that work on their own object's graphic, apart from `TextCanvas`, which finds its
 * label by name and shares it through a static reference, so `SetText` needs its `Start` to have
 * run.
 */
#include "challenges/widgets/feedback/ui_behaviours.h"

#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko {

void FadeInOnStart::LateUpdate() {
  elapsed = std::min(elapsed + Time::Delta(), time);
  float& alpha = object->Get<Graphic>()->color.a;
  alpha = time > 0 ? Lerp(alpha, 1.0f, elapsed) : 1;
  if (alpha < 0.999f) return;
  alpha = 1;
  DestroyComponent();
}

void EllipsisAnimation::OnEnable() {
  StopAllTasks();
  Every(changeTime, changeTime, [this] {
    // Goes 1, 2, 3 and then 1 again, as 3 % 3 + 1 is 1.
    dots = dots % 3 + 1;
    object->Get<Label>()->text = std::string(dots, '.');
  });
}

void AlphaButton::Start() {
  object->Get<Image>()->alphaHitThreshold = alphaThreshold;
}

void TextCanvas::Start() {
  text = FindObject("Text")->Get<Label>();
}

}  // namespace brinko
