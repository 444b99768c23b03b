/*
 * Keeps the words of all levels in one flat list, each with its level and a picked mark; Draw sets
 * the mark and PutBackOthers clears it.
 */
#include "games/syllable_building/counted_words.h"

#include <stdexcept>

#include "challenges/kit/word_table/word_table.h"
#include "platform/base/random.h"

namespace brinko::syllable_building {

void CountedWords::Reset(const std::vector<std::vector<std::string_view>>& levels) {
  words.clear();
  for (int level = 1; level <= Count(levels); ++level) {
    for (const std::string_view id : levels[level - 1])
      words.push_back(kit::WordTable::SpanishSylWord(level, std::string(id)));
  }
  current = 0;
}

const SylWord& CountedWords::Draw(int level) {
  std::vector<int> candidates;
  for (int index = 0; index < Count(words); ++index) {
    if (words[index].level == level && !words[index].picked) candidates.push_back(index);
  }
  if (candidates.empty())
    throw std::out_of_range(fmt::format("no word is left in level {}", level));
  current = Random::Pick(candidates);
  words[current].picked = true;
  return words[current];
}

// The current word keeps its mark, so Draw passes it over: with words 0 to 3 in the level and 2
// current, 0, 1 and 3 come free.
void CountedWords::PutBackOthers() {
  for (int index = 0; index < Count(words); ++index) {
    if (index != current && words[index].level == words[current].level) words[index].picked = false;
  }
}

}  // namespace brinko::syllable_building
