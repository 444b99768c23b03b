#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/samples.h"

namespace brinko {

/// A line to be spoken, and the voice that speaks it.
struct SpokenLine {
  /// An espeak-ng language and variant, such as "es-419+f3".
  std::string voice;
  int wordsPerMinute = 135;
  /// From 0 to 99; 50 is the variant's own.
  int pitch = 50;
  /// How lively the melody is, from 0 to 99.
  int range = 60;
  /// Phonemes go between double brackets: "[[m::]]". Rich-text tags are not spoken.
  std::string text;

  /// The bytes of a ".speech" file, which loads as an AudioClip.
  std::string Encode() const;
  /// Absent when the bytes are not such a file.
  static std::optional<SpokenLine> Parse(std::string_view bytes);

  bool operator==(const SpokenLine&) const = default;
};

/// Levelled speech, a whole number of tenths of a second long. Takes about a millisecond for each
/// second spoken. Absent when the voice is unknown. Callable from any thread.
std::optional<Samples> Synthesize(const SpokenLine& line);

}  // namespace brinko
