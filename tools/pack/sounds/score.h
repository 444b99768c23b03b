#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/samples.h"

namespace brinko::pack {

struct Note {
  /// The MIDI key: 60 is C4.
  int key = 60;
  float start = 0;
  float seconds = 0;

  bool operator==(const Note&) const = default;
};

/// What one instrument plays.
struct Score {
  int bank = 0;
  int program = 0;
  std::vector<Note> notes;
  /// Where the last note or rest ends.
  float seconds = 0;
};

/// Reads notes such as "C4 E4:2 r:0.5 | C4+G4:4": a pitch, a chord or a rest, and its beats (one
/// unless given). With `chords`, such as "C3 A2m", the notes are steps of a chord ("1 3+5 8") and
/// are played once over each. Throws std::invalid_argument on a mistake.
Score ParseScore(std::string_view instrument, std::string_view notes, std::string_view chords,
                 float beatSeconds);

/// Plays the score with the General MIDI soundfont, and lets the last notes ring out.
Samples RenderScore(const Score& score, int rate);

}  // namespace brinko::pack
