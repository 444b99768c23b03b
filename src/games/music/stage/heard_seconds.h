#pragma once

#include "platform/audio/audio_clip.h"

namespace brinko::music {

/// A missing clip still takes this long, so that a sequence that waits for its clips keeps its
/// pace.
inline constexpr float kMissingClipSeconds = 1;

/// How long a sequence waits for a clip to be heard: its length, or a second when it is missing.
inline float HeardSeconds(const Asset<AudioClip>& clip) {
  return clip ? clip->Length() : kMissingClipSeconds;
}

}  // namespace brinko::music
