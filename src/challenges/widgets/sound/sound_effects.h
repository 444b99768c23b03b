#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace brinko {

/// Reports the path as missing when there is no clip.
Asset<AudioClip> BuiltInClip(std::string_view path);

/// An answer is picked up; it is dropped or sent back.
Asset<AudioClip> PickSound();
Asset<AudioClip> DropSound();

/// Makes the clip the source's own and plays it. Does nothing when either is absent.
void PlayOn(Ref<AudioSource> source, const Asset<AudioClip>& clip);
/// The object's first source; one that is added here does not play on waking.
AudioSource& SourceOf(Object& object);

}  // namespace brinko
