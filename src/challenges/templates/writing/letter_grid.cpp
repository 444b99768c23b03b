/*
 * Hides words in a square of letters: Place looks for a random position through Fit and writes the
 * word there, and Fill then covers the remaining gaps. Fill has to come last, since it leaves no
 * cell empty for a further word.
 */
#include "challenges/templates/writing/letter_grid.h"

#include "challenges/widgets/helpers/math_utils.h"

namespace brinko {

// Gives up only when each direction, diagonal slope and start has failed. Letters are written only
// once Fit has accepted the whole word.
std::vector<int> LetterGrid::Place(const Text& word, std::vector<Direction> directions) {
  Random::Shuffle(directions);
  for (const Direction direction : directions) {
    std::vector stepsY{direction == Direction::Across ? 0 : 1};
    if (direction == Direction::Diagonal) stepsY.push_back(-1);
    for (const int stepY : MathUtils::Mess(stepsY)) {
      for (const int start : MathUtils::RandomPermut(size * size)) {
        const std::vector<int> cells =
            Fit(word, start, direction == Direction::Down ? 0 : 1, stepY);
        for (int letter = 0; letter < Count(cells); ++letter) {
          letters[cells[letter]] = word[letter];
        }
        if (!cells.empty()) return cells;
      }
    }
  }
  return {};
}

// In a grid of size 10, a four-letter word going across from cell 27 would need columns 7 to 10,
// so it does not fit.
std::vector<int> LetterGrid::Fit(const Text& word, int start, int stepX, int stepY) const {
  std::vector<int> cells;
  for (const Text& letter : word.Characters()) {
    const int x = start % size + stepX * Count(cells);
    const int y = start / size + stepY * Count(cells);
    if (x >= size || y < 0 || y >= size) return {};
    const int cell = x + y * size;
    if (!letters[cell].IsEmpty() && letters[cell] != letter) return {};
    cells.push_back(cell);
  }
  return cells;
}

void LetterGrid::Fill(const Text& alphabet) {
  for (Text& letter : letters) {
    if (letter.IsEmpty()) letter = alphabet[Random::Range(0, alphabet.Length())];
  }
}

}  // namespace brinko
