#pragma once

#include <vector>

#include "platform/base/text.h"

namespace brinko {

/// A square of letters in which words are hidden. Cells count row by row from the top left.
class LetterGrid final {
 public:
  enum class Direction { Across, Down, Diagonal };

  explicit LetterGrid(int size) : size(size), letters(static_cast<size_t>(size * size)) {}

  /// Writes the word forwards at a random place, where it crosses others only on a shared letter.
  /// Gives its cells, first letter first; none when it fits nowhere.
  std::vector<int> Place(const Text& word, std::vector<Direction> directions);
  /// Gives each empty cell one of these.
  void Fill(const Text& alphabet);

  const std::vector<Text>& Letters() const { return letters; }

 private:
  std::vector<int> Fit(const Text& word, int start, int stepX, int stepY) const;

  int size;
  std::vector<Text> letters;
};

}  // namespace brinko
