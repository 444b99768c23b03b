#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {
class AudioSource;
}  // namespace brinko

namespace brinko::runner {

class Challenge_MUS_VIS_1_Notes_Runner;

/// A song as its file gives it: a speed, then one note a line ("C" to "B", or "#" for one without
/// letters).
struct Song {
  int speed = 0;
  std::vector<std::string> notes;
};

/// Reads a song. Blank lines and lines that are no note are left out, with a warning for the
/// latter, so that the song's last note is the last one that is one.
Song ParseSong(std::string_view text);
/// The second at which a note begins in an instrument's scale; any other string is a C.
int NoteStart(std::string_view note);
/// The letters that spell a note: its solfège name, or in English its letter.
std::vector<std::string> LettersOf(std::string_view note, bool english);

/// The song's side of the melody runner: its notes as 3D letters, placed on the road's chunks one
/// at a time, and played and recorded when caught.
class RUN_Notes final : public Component {
 public:
  enum class INSTRUMENT { random, tube, orchestra, flute, accordeon };

  std::vector<Color> colors;
  INSTRUMENT instrument = INSTRUMENT::random;
  Color emissionColor{0.2f, 0.2f, 0.2f, 1};
  Ref<AudioSource> musicPlayer;
  std::vector<std::string> playlist;
  std::vector<Ref<Object>> finalSongNotes3D;
  int noteCount = 0;
  Ref<Challenge_MUS_VIS_1_Notes_Runner> game;

  void Init();
  void PutANoteAndObstacle(Object& chunk);
  void PlayNote(const std::string& note);
  /// The name of the instrument whose scale plays.
  static std::string_view NameOf(INSTRUMENT instrument);

 private:
  void CreateSong();
  Task StopAfterOneNote();

  TaskHandle stopping;
};

/// Chooses the obstacle that goes with a note, 61 times in 100.
class RUN_Obstacles final : public Component {
 public:
  int obstaclePercent = 60;
  Ref<Challenge_MUS_VIS_1_Notes_Runner> game;

  /// A new obstacle named as its template, or none.
  Ref<Object> GetObstacle();
  /// Holds one obstacle of each kind, hidden, under `parent`, so that what they draw with is made
  /// ready with the road, before the road brings one of a kind not shown yet.
  void HoldEveryKind(Object& parent) const;
};

}  // namespace brinko::runner
