/*
 * Loads built-in clips by path and plays clips on sources. PlayOn replaces the source's clip, so
 * whatever it played before is cut off, while SourceOf makes sure that there is a source to play
 * on.
 */
#include "challenges/widgets/sound/sound_effects.h"

#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace brinko {

Asset<AudioClip> BuiltInClip(std::string_view path) {
  Asset<AudioClip> clip = Resources::Load<AudioClip>(path);
  if (!clip) LogMissing(path);
  return clip;
}

Asset<AudioClip> PickSound() {
  return BuiltInClip("Sounds/Effects/water_pick");
}

Asset<AudioClip> DropSound() {
  return BuiltInClip("Sounds/Effects/water_drop");
}

void PlayOn(Ref<AudioSource> source, const Asset<AudioClip>& clip) {
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

AudioSource& SourceOf(Object& object) {
  // A source that is already there keeps its own settings, playOnWake included.
  if (const Ref<AudioSource> source = object.Get<AudioSource>()) return *source;
  AudioSource& source = object.Add<AudioSource>();
  source.playOnWake = false;
  return source;
}

}  // namespace brinko
