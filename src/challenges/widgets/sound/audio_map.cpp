/*
 * Loads a spoken line by language, speaker and name, and starts it here if the source plays on
 * wake, since its clip is set only now.
 */
#include "challenges/widgets/sound/audio_map.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "core/language.h"

namespace brinko {

void AudioMap::Start() {
  AudioSource& source = object->GetOrAdd<AudioSource>();
  source.clip = BuiltInClip(fmt::format("Sounds/{}/{}/{}", Language::Code(),
                                        voiceCompanion ? "Companion" : "Teacher", audio_name));
  if (source.playOnWake) source.Play();
}

}  // namespace brinko
