#pragma once

#include <memory>
#include <optional>
#include <string>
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

/// An Ogg Vorbis file kept as it is, to be decoded as it plays.
struct EncodedSound {
  std::string bytes;
  SoundFileInfo info;
};

/// Decodes an encoded sound a block at a time, into the values that `DecodeSoundFile` gives.
/// Reading on from where it is decodes the next block; reading back or far ahead seeks. What it
/// cannot decode is silent. For one thread at a time.
class SoundReader final {
 public:
  explicit SoundReader(std::shared_ptr<const EncodedSound> sound);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  /// The value at `index`, from 0 to the sample count; silence outside.
  float At(size_t index) {
    // Read for every value that a device plays: what is decoded already is at hand.
    const size_t held = index - start;
    return held < window.size() ? window[held] : Decode(index);
  }

 private:
  struct Decoder;

  /// `At` where the value is still to be decoded.
  float Decode(size_t index);
  void Seek(size_t index);
  void DecodeNext();

  std::shared_ptr<const EncodedSound> sound;
  std::unique_ptr<Decoder> decoder;
  /// The values from `start` on. The last of the previous block stays at its front, so that a
  /// value and the next can always be read together.
  std::vector<float> window;
  size_t start = 0;
};

}  // namespace brinko
