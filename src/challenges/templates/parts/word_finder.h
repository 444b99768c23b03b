#pragma once

#include <vector>

#include "challenges/templates/parts/tmp_selector.h"

namespace brinko {

/// Judges the selections of a child who looks for some words in a text.
class WordFinder final {
 public:
  enum class Result { Found, Missed, AlreadyFound };

  struct Occurrence {
    /// An index into the words.
    int word = 0;
    TMP_Selector::Stretch place;
  };

  WordFinder() = default;
  WordFinder(const Text& text, const std::vector<Text>& words);

  /// Characters of slack at each end of a selection.
  int selectionThreshold = 2;

  /// Marks a word that is found. From the third miss in a row it hints at those that are left.
  Result Judge(TMP_Selector& selector, int first, int last);

  const std::vector<Occurrence>& Left() const { return left; }
  /// The word that was found last; -1 before the first.
  int LastWord() const { return found.empty() ? -1 : found.back().word; }

 private:
  std::vector<Occurrence> left;
  std::vector<Occurrence> found;
  int mistakes = 0;
};

}  // namespace brinko
