/*
 * Loads a spoken line by path and name and passes it to a `Speak`, which `Wake` finds or adds
 * first.
 */
#include "challenges/framework/companion/companion_sound.h"

#include <fmt/format.h>

#include "platform/scene/object.h"
#include "shell/companion_lines.h"

namespace brinko {

void CompanionSound::Wake() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Challenges", "Character");
  if (!speakCompanion) speakCompanion = object->GetOrAdd<Speak>();
  // A source that was set beforehand is kept; the new one only fills a gap.
  if (!speakCompanion->audioToSpeak) speakCompanion->audioToSpeak = sounds.front();
}

void CompanionSound::PlayAudio() {
  if (clip) speakCompanion->PlayVoiceSeq(clip);
}

void CompanionSound::PlaySound(std::string_view path, std::string_view name) {
  clip = LoadSpokenLine(fmt::format("{}{}", path, name));
  PlayAudio();
}

}  // namespace brinko
