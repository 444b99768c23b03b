/*
 * Looks up a word's Spanish name and division in the text tables and turns them into syllables,
 * clip names and clips. Code that walks the syllables carries along the text that came before,
 * because the recording of one that begins with r depends on it. Cutting a word also begins its
 * syllable lines while VoicesForTheBoard is open, so SpanishSyllables is more than a lookup.
 */
#include "challenges/kit/word_table/word_table.h"

#include "content/clip_names.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "core/texts.h"
#include "platform/base/log.h"

namespace brinko::kit::WordTable {

Text SpanishText(std::string_view id) {
  if (std::optional<Text> name = Texts::Find(TextTable::NamesCharacters, id, LANGUAGE::ES))
    return *std::move(name);
  LogMissing(fmt::format("words/ES/{}", id));
  return fmt::format("<NF [{}]>", id);
}

namespace {

/// A word dealt on a board may have its syllables said: their lines are begun with the board.
void BeginSyllablesWithTheBoard(std::string_view id, const std::vector<Text>& syllables) {
  if (!VoicesForTheBoard::Open()) return;
  Text before;
  for (const Text& syllable : syllables) {
    SyllableClip(syllable, before, Need::Optional);
    Clips::BeginSyllableLines(syllable, before, id);
    // Extended only after the syllable has been used: for "ca-mi-sa" it is empty, then "ca", then
    // "cami".
    before += syllable;
  }
}

}  // namespace

std::vector<Text> SpanishSyllables(std::string_view id) {
  // For an id without a name this is the "<NF [id]>" marker, put in lower case as well, and not an
  // empty text.
  const Text word = SpanishText(id).ToLower();
  const Text division = Texts::Find(TextTable::Syllables, id, LANGUAGE::ES).value_or(Text());
  std::vector<Text> syllables = SylWord::Cut(word, division);
  BeginSyllablesWithTheBoard(id, syllables);
  return syllables;
}

SylWord SpanishSylWord(int level, const std::string& id, bool use3dExperience,
                       int quantitySylables) {
  SylWord word(level, id, use3dExperience, quantitySylables);
  word.word = SpanishText(id).ToLower();
  // The division as the table writes it, empty where there is none; the cut pieces go to
  // `syllables`.
  word.substring = Texts::Find(TextTable::Syllables, id, LANGUAGE::ES).value_or(Text());
  word.syllables = SpanishSyllables(id);
  return word;
}

std::vector<Text> SyllableClipNames(std::string_view id) {
  std::vector<Text> names;
  Text before;
  for (const Text& syllable : SpanishSyllables(id)) {
    names.push_back(SyllableClipName(syllable, before));
    before += syllable;
  }
  return names;
}

Text SyllableClipName(const Text& syllable, const Text& before) {
  return ClipNames::Syllable(syllable, Clips::TrillsItsR(syllable, before));
}

Asset<AudioClip> SyllableClip(const Text& syllable, const Text& before, Need need) {
  return LoadContent<AudioClip>(fmt::format("{}{}", kSyllables, SyllableClipName(syllable, before)),
                                need);
}

void BeginLinesOf(std::string_view name) {
  if (!VoicesForTheBoard::Open()) return;
  if (Texts::Find(TextTable::NamesCharacters, name, LANGUAGE::ES)) {
    Clips::GetExperienceNameAudio(name, Need::Optional);
    // Called for its side effect: it begins the lines of each syllable, and the list itself is
    // dropped.
    SpanishSyllables(name);
    return;
  }
  Clips::BeginLinesOf(Text(name));
}

Asset<AudioClip> LetterSoundClip(const Text& letterOrVariant, Voice voice, Need need) {
  const std::string_view folder =
      voice == Voice::Teacher ? kTeacherLetterSounds : kCompanionLetterSounds;
  return LoadContent<AudioClip>(
      fmt::format("{}{}", folder, ClipNames::LetterSound(letterOrVariant)), need);
}

}  // namespace brinko::kit::WordTable
