#pragma once

#include <string_view>

#include "content/need.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/text.h"

namespace brinko {

class VFS;

/// The folders of the built-in clips.
enum class ClipKind {
  /// "Sounds/<language>/": the companion's phrases.
  ALL,
  /// "Sounds/<language>/Text 3D/": letters, numbers and signs.
  ST,
  /// "Sounds/<language>/Teacher/".
  T,
  /// "Sounds/", for every language: effects, such as "Touch/card_success".
  EN,
  /// "Sounds/Alphabet Phonetics/<language>/".
  FN,
  /// "Sounds/<language>/Teacher/Sight Words/".
  SW,
};

/// Where each kind of voice and sound is found, in the language of the app.
namespace Clips {

Asset<AudioClip> GetAudioClip(std::string_view name, ClipKind kind, Need need = Need::Required);

/// A letter's name.
Asset<AudioClip> GetAudioClipTeacherLetter(std::string_view letter, Need need = Need::Required);
Asset<AudioClip> GetAudioClipTeacherNumber(std::string_view number, Need need = Need::Required);
Asset<AudioClip> GetAudioClipTeacherShape(std::string_view shape, Need need = Need::Required);
Asset<AudioClip> GetAudioClipTeacherMusicalNote(std::string_view note, Need need = Need::Required);
/// The teacher's recording of a word, or else the word's own spoken name.
Asset<AudioClip> GetAudioClipTeacherExperience(std::string_view word, Need need = Need::Required);
Asset<AudioClip> GetAudioClipCongratulations(std::string_view name, Need need = Need::Required);
Asset<AudioClip> GetAudioClipCompanionInstruction(std::string_view slug, std::string_view name,
                                                  Need need = Need::Required);

Asset<AudioClip> GetExperienceNameAudio(std::string_view word, Need need = Need::Required);
Asset<AudioClip> GetExperienceNameAudio(std::string_view word, std::string_view language,
                                        Need need = Need::Required);
Asset<AudioClip> GetSyllableAudioClip(std::string_view syllable, Need need = Need::Required);

/// Whether Spanish trills the single r that begins the syllable: at the start of a word, and after
/// n, l or s. `before` is the word up to the syllable, empty at its start.
bool TrillsItsR(const Text& syllable, const Text& before);
/// The recording of the sound that the letter at `index` has in the word: in Spanish, c and g by
/// the vowel that follows ("c_1" /s/ before e and i, else "c_2" /k/; "g_2" /x/ or "g_1"), y as /i/
/// at the end of a word ("y_2"), and r trilled ("r") or soft ("r_2") by where it stands. Other
/// letters and languages have their letter.
Text LetterSoundAt(const Text& word, int index);
/// A letter's sound, by the name of its recording ("c_1"); a c alone is the hard one in Spanish.
Asset<AudioClip> GetAudioClipAlphabetPhonetic(std::string_view letter, Need need = Need::Required);
/// Whether the games say the letter by its sound. In Portuguese they say every letter's name.
bool IsAConsonant(const Text& letter);
/// The name of a letter's sound alone: the letter in lower case, whose recording is the sound of
/// its first words (the c of casa), the same every time.
Text ReviewConsonantString(const Text& letter);
/// What the letter games play: a consonant's sound, or else the letter's name.
Asset<AudioClip> GetLetterClip(const Text& letter);

/// Tries ever plainer spellings. `first` says that the syllable begins its word, and `wordId`
/// names that word; both can change how it sounds.
Asset<AudioClip> GetAudioClipTeacherSyllable(const VFS& vfs, const Text& syllable,
                                             bool first = false, std::string_view wordId = "",
                                             Need need = Need::Required);
/// The same, where the syllables before it in its word are known (`before` is empty at the start
/// of a word), so that an r after n, l or s is trilled too: "hon-ra".
Asset<AudioClip> GetAudioClipTeacherSyllableAfter(const VFS& vfs, const Text& syllable,
                                                  const Text& before, std::string_view wordId = "",
                                                  Need need = Need::Required);

/// While a board is dealt (`VoicesForTheBoard`), begins the lines by which the games say what it
/// shows in a few letters: a number, a letter's name and sound, a syllable.
void BeginLinesOf(const Text& shown);
/// The same for a syllable: as it sounds after `before` in the word `wordId`, and on its own at
/// the start of a word and inside one.
void BeginSyllableLines(const Text& syllable, const Text& before = {},
                        std::string_view wordId = "");

/// The noise that a word's thing makes; absent for the many that make none.
Asset<AudioClip> GetSoundEffectExperience(std::string_view word, std::string_view preferred = "",
                                          const VFS* vfs = nullptr);

}  // namespace Clips
}  // namespace brinko
