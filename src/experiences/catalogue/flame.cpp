/*
 * Keeps a fire crackling and replays its sparks at each tap. AddFlame puts the sparks on child 2,
 * where Start looks for them.
 */
#include "experiences/catalogue/flame.h"

#include "content/sounds_handler.h"
#include "experiences/effects/particles.h"

namespace brinko {

void Flame::Start() {
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  sounds[0]->loop = true;
  if (soundsHandler) Play("flame_effect_fire");
  // Children count from 0, so child 2 needs at least three.
  if (object->ChildCount() > 2) ps = object->Child(2).GetInChildren<ParticleSystem>();
}

void Flame::OnPress() {
  if (ps) ps->Play();
}

Object& AddFlame(Object& character, const BehaviourRules& /*rules*/) {
  if (character.ChildCount() > 2) AddSparks(character.Child(2));
  character.Add<Flame>();
  return character;
}

}  // namespace brinko
