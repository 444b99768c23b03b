#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/samples.h"

namespace brinko {

/// What the header of a sound file says.
struct SoundFileInfo {
  int sampleCount = 0;
  int rate = 0;
};

/// Reads an Ogg Vorbis or WAV file without decoding it. Absent when it is neither, or damaged.
std::optional<SoundFileInfo> ProbeSoundFile(std::string_view bytes);

/// Decodes an Ogg Vorbis or WAV file, mixing its channels into one. Absent when it is damaged.
std::optional<Samples> DecodeSoundFile(std::string_view bytes);

}  // namespace brinko
