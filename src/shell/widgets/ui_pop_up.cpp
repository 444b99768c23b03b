#include "shell/widgets/ui_pop_up.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/easing.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"

namespace brinko {

void UIPopUp::LauchPopUp() {
  object->SetLocalScale(0.88f);
  // `OutBack` runs a little past full size before it settles. Ignoring the time scale lets the
  // window open while the game is paused. The object always ends at scale 1.
  Tween::Scale(object, Vec3(1), 0.2f).Easing(Ease::OutBack).IgnoreTimeScale();
  if (const Ref<AudioSource> audio = object->Get<AudioSource>()) audio->Play();
}

}  // namespace brinko
