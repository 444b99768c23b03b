/*
 * Builds the data that word games are dealt from: a round for each word id in a table of levels,
 * and the card rows of a one-card activity.
 */
#include "games/syllable_building/word_levels.h"

#include "challenges/kit/word_table/word_table.h"

namespace brinko::syllable_building {

std::vector<kit::WordRound> RoundPerWord(
    const WordLevels& levels,
    const std::function<void(int level, const SylWord& word, kit::WordRound& round)>& fill) {
  std::vector<kit::WordRound> rounds;
  for (int level = 1; level <= Count(levels); ++level) {
    for (const std::string_view id : levels[level - 1]) {
      const SylWord word = kit::WordTable::SpanishSylWord(level, std::string(id), false);
      // `fill` edits the round in place in the vector. It must not keep the reference, which the
      // next emplace_back may leave dangling.
      fill(level, word,
           rounds.emplace_back(kit::WordRound{.label = fmt::format("level {} {}", level, id)}));
    }
  }
  return rounds;
}

CardRows CardOf(std::string_view unique, int questions) {
  // "UAC_X1" becomes "CAC_X1"; an id shorter than four characters makes substr throw.
  return {.general = "CAC_" + std::string(unique.substr(4)),
          .unique = {{std::string(unique), questions}}};
}

}  // namespace brinko::syllable_building
