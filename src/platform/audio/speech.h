#pragma once

#include <memory>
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
  /// What the line came to when it was packed, so that its length is known before it is made:
  /// samples a second, and samples. Zero when not known.
  int rate = 0;
  int sampleCount = 0;

  /// The bytes of a ".speech" file, which loads as an AudioClip.
  std::string Encode() const;
  /// Absent when the bytes are not such a file.
  static std::optional<SpokenLine> Parse(std::string_view bytes);

  bool operator==(const SpokenLine&) const = default;
};

/// Levelled speech, a whole number of tenths of a second long. Takes a few milliseconds for each
/// second spoken. Absent when the voice is unknown. Callable from any thread.
std::optional<Samples> Synthesize(const SpokenLine& line);

/// What the synthesiser says, in its phoneme names, the words apart by spaces; phonemes written in
/// the line are passed on as they are. Absent when the voice is unknown. Callable from any thread.
std::optional<std::string> Phonemes(const SpokenLine& line);

/// The line with the rate and sample count that it comes to. Unchanged when the voice is unknown.
SpokenLine Measured(SpokenLine line);

/// A line that the speech thread makes, one line after another in the order asked.
class SpeechAhead {
 public:
  /// Whether Take would not wait.
  bool Made() const;
  /// Waits until the line is made, and gives its samples away; a line not yet begun goes first.
  std::optional<Samples> Take();

  struct State;

 private:
  friend std::shared_ptr<SpeechAhead> SynthesizeAhead(SpokenLine line);
  explicit SpeechAhead(std::shared_ptr<State> state) : state(std::move(state)) {}

  std::shared_ptr<State> state;
};

/// Starts making the line on the speech thread, so that it is often ready by the time it is
/// wanted. A line whose SpeechAhead is dropped before the thread reaches it is never made.
std::shared_ptr<SpeechAhead> SynthesizeAhead(SpokenLine line);

}  // namespace brinko
