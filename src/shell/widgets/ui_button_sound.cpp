/*
 * Plays button clicks, from a single source or from a pair of clips that take turns, the latter
 * with a short bounce.
 */
#include "shell/widgets/ui_button_sound.h"

#include "platform/scene/find.h"
#include "platform/scene/tween.h"

namespace brinko {

void UIButtonSound::PlaySound() {
  Ref<AudioSource> source = shared ? shared : object->Get<AudioSource>();
  if (!source) {
    if (const Ref<Object> set = FindObject("UIButtons")) source = shared = set->Get<AudioSource>();
  }
  if (source) source->Play();
}

void Letrania::UIButtonSound::PlaySoundTouchButton() {
  // A press during a bounce would take the enlarged scale as its base, 1.1 times 1.1, and leave
  // the button bigger.
  if (scaleInTouch && IsLive() && !Tween::IsTweening(object)) {
    Tween::Scale(object, object->LocalScale() * 1.1f, 0.1f).PingPong(1);
  }
  if (!audioSource) return;
  // The first press gives clip 0 and the next clip 1. When the list has no such clip, the source
  // keeps the one it had.
  const int clip = openAndClose && std::exchange(openButton, !openButton) ? 1 : 0;
  if (clip < Count(buttonSounds)) audioSource->clip = buttonSounds[clip];
  audioSource->Play();
}

}  // namespace brinko
