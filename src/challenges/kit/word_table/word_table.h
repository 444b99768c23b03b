#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/syllables/syl_word.h"
#include "content/need.h"
#include "platform/base/asset.h"
#include "platform/base/text.h"

namespace brinko {
class AudioClip;
}  // namespace brinko

namespace brinko::kit {

/// The words of the sound, syllable and reading games, in Spanish. These games teach Spanish
/// sounds and spelling and play in Spanish in every language of the app, so their answers come
/// from the word book's Spanish name and syllables, never from a translation, and their clips are
/// the Spanish teacher's.
namespace WordTable {

/// The folders of the Spanish recordings, under "AssetBundle/".
inline constexpr std::string_view kSyllables = "Sounds Teacher/Syllables/ES/";
inline constexpr std::string_view kTeacherLetterSounds = "Sounds Teacher/Phonetics/ES/";
inline constexpr std::string_view kCompanionLetterSounds =
    "Sounds Companion/Alphabet Phonetics/ES/";

enum class Voice { Teacher, Companion };

/// The word's Spanish name as the word book writes it: in lower case but for the names of one
/// thing ("Tierra"), with its accents ("volantín" for "kite"). A word that the book lacks is logged
/// as missing and gives "<NF [id]>".
Text SpanishText(std::string_view id);
/// Its syllables as the book cuts them ("vo-lan-tín"), in lower case; the space of a name of
/// several words stays on the syllable that it begins (" re-al"). A word without syllables is one.
std::vector<Text> SpanishSyllables(std::string_view id);
/// As `SylWord(level, id, use3dExperience, quantitySylables)`, with the Spanish word and syllables.
SylWord SpanishSylWord(int level, const std::string& id, bool use3dExperience = true,
                       int quantitySylables = 0);

/// The recording's name of each syllable of the word, in order, as it sounds there: "rro" for the
/// ro of "rosa", "ra" for that of "pera", "rra" for that of "honra".
std::vector<Text> SyllableClipNames(std::string_view id);
/// The name of a syllable's recording in any spelling that games use (capitals, accents, "ñ",
/// "güi", "guui", "rro"). `before` is the word up to it, empty at its start, where a single r is
/// trilled; after n, l or s it is trilled too.
Text SyllableClipName(const Text& syllable, const Text& before);
Asset<AudioClip> SyllableClip(const Text& syllable, const Text& before, Need need = Need::Required);

/// While a board is dealt, begins the lines by which the games may say a piece dealt on it under
/// this name: a word's name and syllables, or a number, a letter or a syllable.
void BeginLinesOf(std::string_view name);

/// A letter's sound by the letter or by its variant ("c", "c_2", "r_3"): see ClipNames.
Asset<AudioClip> LetterSoundClip(const Text& letterOrVariant, Voice voice = Voice::Teacher,
                                 Need need = Need::Required);

}  // namespace WordTable
}  // namespace brinko::kit
