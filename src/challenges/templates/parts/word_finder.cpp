/*
 * Lists where the words occur in a text, then moves an occurrence from `left` to `found` when a
 * selection matches it. Judge has the selector mark or hint, and its result tells the caller which
 * case it was.
 */
#include "challenges/templates/parts/word_finder.h"

#include "challenges/widgets/helpers/math_utils.h"

namespace brinko {

WordFinder::WordFinder(const Text& text, const std::vector<Text>& words) {
  for (int word = 0; word < Count(words); ++word) {
    // A word that occurs twice gets two entries, each to be found on its own.
    for (const int start : MathUtils::FindAllWords(text, words[word])) {
      left.push_back({word, {start, start + words[word].Length() - 1}});
    }
  }
}

WordFinder::Result WordFinder::Judge(TMP_Selector& selector, int first, int last) {
  constexpr int kMissesBeforeHint = 3;
  const auto matches = [&](const Occurrence& occurrence) {
    return std::abs(first - occurrence.place.first) <= selectionThreshold &&
           std::abs(last - occurrence.place.last) <= selectionThreshold;
  };
  if (const auto match = std::ranges::find_if(left, matches); match != left.end()) {
    selector.MarkText(match->place.first, match->place.last);
    found.push_back(*match);
    // Last, as erasing invalidates `match`.
    left.erase(match);
    mistakes = 0;
    return Result::Found;
  }
  // A repeat neither counts as a miss nor ends a run of misses.
  if (std::ranges::any_of(found, matches)) return Result::AlreadyFound;
  // The count goes on after a hint, so the fourth miss in a row hints again.
  if (++mistakes >= kMissesBeforeHint) {
    selector.SetHL(MathUtils::MapArray(
        left, [](const Occurrence& occurrence, int) { return occurrence.place; }));
  }
  return Result::Missed;
}

}  // namespace brinko
