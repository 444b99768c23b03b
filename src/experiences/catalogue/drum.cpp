/*
 * Answers a tap with either an inherited animation or a single hit on the one audio source that
 * Start sets up.
 */
#include "experiences/catalogue/drum.h"

#include <fmt/format.h>

#include "content/sounds_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace brinko {

void Drum::Start() {
  WordBehaviour::Start();
  SetAudio();
}

void Drum::SetAudio() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void Drum::OnPress() {
  // Range leaves out its upper bound: 0 to 2 here, and hits 1 to 3 below.
  if (Random::Range(0, 3) == 0) return Animate(0);
  AudioSource& source = *sounds.at(0);
  source.Stop();
  source.clip =
      soundsHandler
          ? soundsHandler->GetSound(fmt::format("drum_single_play_{}", Random::Range(1, 4)))
          : nullptr;
  source.Play();
}

Object& AddDrum(Object& character, const BehaviourRules& rules) {
  return *character.Add<Drum>(rules).object;
}

}  // namespace brinko
