/*
 * Adds key sounds and rising notes to the word behaviour: entering a state whose name begins with
 * "piano_touch_key" plays a random key clip. Start makes the source before the notes, which are
 * handed sounds.
 */
#include "experiences/catalogue/piano.h"

#include "content/sounds_handler.h"
#include "experiences/effects/particles.h"
#include "platform/base/random.h"

namespace brinko {

void Piano::Start() {
  WordBehaviour::Start();
  SetAudioSource();
  MusicNotes::AddMusicNotes(*object, sounds, {0, 1.25f, 0.1f}, Vec3(0));
}

void Piano::SetAudioSource() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void Piano::Entered(const StateRule& state) {
  if (state.name.starts_with("piano_touch_key")) PlayKey();
}

void Piano::PlayKey() {
  const int count = soundsHandler ? Count(soundsHandler->sounds) : 0;
  // With five clips this draws 1 to 4, never 0; with fewer than two there is no key clip, and the
  // next line leaves.
  const int n = Random::Range(1, count);
  if (n > count - 1) return;
  AudioSource& source = *sounds.at(0);
  source.Stop();
  source.clip = soundsHandler->GetSound(n);
  source.Play();
}

Object& AddPiano(Object& character, const BehaviourRules& rules) {
  return *character.Add<Piano>(rules).object;
}

}  // namespace brinko
