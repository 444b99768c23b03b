#include "experiences/catalogue/maracas.h"

#include "experiences/effects/particles.h"

namespace brinko {

void Maracas::Start() {
  WordBehaviour::Start();
  SetAudioSource();
  MusicNotes::AddMusicNotes(*object, sounds, {-0.15f, 0.75f, 0}, Vec3(0));
}

void Maracas::SetAudioSource() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

Object& AddMaracas(Object& character, const BehaviourRules& rules) {
  return *character.Add<Maracas>(rules).object;
}

}  // namespace brinko
