#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/experience_data.h"
#include "platform/base/text.h"

namespace brinko {

/// A word as the language games use it: its text in the language of the app, cut into syllables.
/// It is also the placement of its 3D object: `CreateExperience(word.id, {.placement = word})`.
struct SylWord : ExperienceDataObj {
  SylWord() = default;
  /// Without `use3dExperience` the object stays unplaced, at its own size.
  SylWord(int level, std::string id, bool use3dExperience = true, int quantitySylables = 0);

  std::string id;
  /// Without a regional ending: the id that answers are recorded under.
  std::string idNormalized;
  int level = 0;
  /// In lower case.
  Text word;
  /// As the table has it, with hyphens; empty when it has none.
  Text substring;
  bool picked = false;
  /// The game's own number; not derived from the text.
  int quantitySylables = 0;
  std::vector<Text> syllables;

  /// These are empty when there is no syllable.
  Text GetFirstSyllable() const;
  Text GetLastSyllable() const;
  int GetSyllablesCount() const;
  /// Never the last of several.
  int GetRandomAnimationId() const;
  /// Two or three syllables never come out in the word's order.
  std::vector<Text> GetSyllablesShuffled() const;
  /// Two vowels side by side, within one syllable if there are any such.
  std::optional<Text> GetDiptong() const;

  /// Colours each occurrence of `replace`; `hex` is as in "#ff7272".
  static Text Highlight(const Text& target, const Text& replace, std::string_view hex);
  /// Cuts `word` into pieces as long as those of `division`, leaving out any that overrun it.
  static std::vector<Text> Cut(const Text& word, const Text& division);
};

/// The records of one level.
std::vector<SylWord> SylWords(int level, const std::vector<std::string>& ids);

}  // namespace brinko
