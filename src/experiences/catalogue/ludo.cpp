#include "experiences/catalogue/ludo.h"

#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace brinko {

void Ludo::Start() {
  anim = object->GetInChildren<Animator>();
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  stepMove = 0;
}

void Ludo::OnPress() {
  // A roll while the die still rattles goes on with the same rattle.
  if (soundsHandler && !sounds[0]->IsPlaying()) Play("ludo_dice");
  if (anim) {
    anim->SetInteger("id", stepMove);
    anim->SetTrigger("go");
  }
  stepMove = (stepMove + 1) % kRolls;
}

Object& AddLudo(Object& character, const BehaviourRules& /*rules*/) {
  character.Add<Ludo>();
  return character;
}

}  // namespace brinko
