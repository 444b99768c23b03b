/*
 * Checks that Spanish words and games have the recordings they look up. CheckSpanishWord takes one
 * word, compares its syllables with the Spanish rules and asks the games' own lookup for each
 * clip's name. CheckSpanishRecordings goes through the fixed sets of syllables and letter sounds,
 * whatever the words are. Both return their problems and keep no state.
 */
#include "tools/pack/check/spanish_check.h"

#include <fmt/format.h>

#include <set>

#include "challenges/kit/word_table/spanish_syllables.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clip_names.h"

namespace brinko::pack {
namespace {

// The pairs ch, ll and rr count as letters, with sounds of their own.
constexpr const char* kLetters[] = {"a", "b",  "c", "ch", "d", "e", "f", "g", "h", "i",
                                    "j", "k",  "l", "ll", "m", "n", "ñ", "o", "p", "q",
                                    "r", "rr", "s", "t",  "u", "v", "w", "x", "y", "z"};
/// Those that games put before a vowel at random.
constexpr const char* kDrawnConsonants[] = {"b", "c", "d", "f", "g", "j", "k", "l", "m",
                                            "n", "ñ", "p", "r", "s", "t", "v", "y"};

// Nothing is put between the folder and the name, so the folder must bring its own closing slash.
bool Holds(const Bundle& resources, std::string_view folder, const Text& name) {
  return !resources.Find(fmt::format("AssetBundle/{}{}", folder, name)).empty();
}

}  // namespace

std::vector<std::string> CheckSpanishWord(const Bundle& resources, const std::string& where,
                                          const std::string& name, const std::string& syllables) {
  std::vector<std::string> problems;
  if (!kit::SpanishSyllables::FollowsTheRules(name, syllables)) {
    // Where a piece begins with the space between two words, the join leaves "- "; the replacement
    // turns that back into a plain space.
    const Text rules = Text::Join(kit::SpanishSyllables::Split(name), "-");
    problems.push_back(
        fmt::format("{} has the syllables \"{}\", where Spanish parts \"{}\" as \"{}\"", where,
                    syllables, name, rules.Replace("- ", " ")));
  }
  // What has been said of the word so far, since the clip's name may depend on it: for "rue-da",
  // "da" is looked up with "rue" before it. It grows even when a recording is missing.
  Text before;
  for (const Text& syllable : Text(syllables).Split("-")) {
    const Text clip = kit::WordTable::SyllableClipName(syllable, before);
    if (!clip.IsEmpty() && !Holds(resources, kit::WordTable::kSyllables, clip))
      problems.push_back(fmt::format("{} has no recording of its syllable \"{}\" ({})", where,
                                     syllable.Trim(), clip));
    before += syllable;
  }
  return problems;
}

std::vector<std::string> CheckSpanishRecordings(const Bundle& resources) {
  std::vector<std::string> problems;
  for (const char* consonant : kDrawnConsonants) {
    for (const char* vowel : {"a", "e", "i", "o", "u"}) {
      const Text clip = ClipNames::Syllable(Text(consonant) + vowel);
      if (!Holds(resources, kit::WordTable::kSyllables, clip))
        problems.push_back(
            fmt::format("the syllable \"{}{}\" has no recording ({})", consonant, vowel, clip));
    }
  }
  for (const std::string_view folder :
       {kit::WordTable::kTeacherLetterSounds, kit::WordTable::kCompanionLetterSounds}) {
    // A set, so that letters which share a clip name give one problem for each folder and not
    // several.
    std::set<Text> clips;
    for (const char* letter : kLetters) {
      for (const char* variant : {"", "_1", "_2", "_3"})
        clips.insert(ClipNames::LetterSound(Text(letter) + variant));
    }
    for (const Text& clip : clips) {
      if (!Holds(resources, folder, clip))
        problems.push_back(
            fmt::format("the letter sound \"{}\" has no recording in {}", clip, folder));
    }
  }
  return problems;
}

}  // namespace brinko::pack
