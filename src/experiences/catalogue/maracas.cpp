#include "experiences/catalogue/maracas.h"

#include "experiences/effects/particles.h"

namespace brinko {

void Maracas::Start() {
  WordBehaviour::Start();
  SetAudioSource();
  // Smaller and nearer than an instrument's own: the music room brings the maracas so close that
  // their notes rose under the buttons at the top of the screen.
  MusicNotes::AddMusicNotes(*object, sounds, {-0.15f, 0.6f, 0}, Vec3(0))
      .object->SetLocalScale(0.6f);
}

void Maracas::SetAudioSource() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

Object& AddMaracas(Object& character, const BehaviourRules& rules) {
  return *character.Add<Maracas>(rules).object;
}

}  // namespace brinko
