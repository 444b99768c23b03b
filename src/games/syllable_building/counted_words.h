#pragma once

#include <string_view>
#include <vector>

#include "challenges/kit/syllables/syl_word.h"

namespace brinko::syllable_building {

/// The words of a counting game, each asked at most once in its level, unless a wrong answer puts
/// the level's others back. They are cut into syllables in Spanish.
class CountedWords final {
 public:
  /// For each level, from 1, its words in order.
  void Reset(const std::vector<std::vector<std::string_view>>& levels);
  /// A word of the level not yet asked, at random, which becomes the current one. The level must
  /// have one left.
  const SylWord& Draw(int level);
  const SylWord& Current() const { return words.at(current); }
  /// Every word of the current one's level but it may be asked again.
  void PutBackOthers();

 private:
  std::vector<SylWord> words;
  int current = 0;
};

}  // namespace brinko::syllable_building
