/*
 * Plays a pick sound on press, with the spoken name if asked, and a drop sound on release.
 */
#include "challenges/widgets/touch/click_ui.h"

#include "challenges/widgets/sound/sound_effects.h"

namespace brinko {

void ClickUI::OnPointerDown(const PointerEvent&) {
  PlayOn(object->Get<AudioSource>(), pickClip);
  if (playButtonNameOnClick) PlayOn(nameAudioSource, audioClip);
}

void ClickUI::OnPointerUp(const PointerEvent&) {
  PlayOn(object->Get<AudioSource>(), dropClip);
}

ClickUI& MakeClickUI(Object& element) {
  // Must come before the name's source is added: the handlers take the object's first source for
  // the two effects.
  SourceOf(element);
  ClickUI& button = element.Add<ClickUI>();
  button.image = element.Get<Image>();
  button.pickClip = PickSound();
  button.dropClip = DropSound();
  button.nameAudioSource = element.Add<AudioSource>();
  button.nameAudioSource->playOnWake = false;
  return button;
}

}  // namespace brinko
