#include "shell/widgets/ui_focus_animation.h"

#include "platform/scene/time.h"
#include "theme/theme.h"

namespace brinko {

UIFocusAnimation& UIFocusAnimation::AddTo(Object& button) {
  Object& ring = *theme::AddBorder(button, theme::kYellow, theme::kRound, 3).object;
  ring.name = "Focus";
  ring.SetActive(false);
  return ring.Add<UIFocusAnimation>();
}

void UIFocusAnimation::Update() {
  constexpr float kPeriod = 1.2f;
  const float phase = Repeat(Time::Now(), kPeriod) / kPeriod;
  // Grown by two fifths at most, so that the ring of a button in a corner stays on the screen.
  object->SetLocalScale(1 + 0.4f * phase);
  if (const Ref<Graphic> ring = object->Get<Graphic>()) ring->tint.a = 1 - phase * phase;
}

}  // namespace brinko
