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

/// Decodes an Ogg Vorbis or WAV file, mixing its channels into one. Absent when it is damaged. With
/// `packsLong`, a sound of more than `Samples::kPackedFrom` seconds is held in `Samples::packed`.
std::optional<Samples> DecodeSoundFile(std::string_view bytes, bool packsLong = false);

}  // namespace brinko
