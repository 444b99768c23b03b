#pragma once

#include <string>
#include <vector>

#include "challenges/kit/syllables/syl_word.h"

namespace brinko::integration_cards {

/// A phrase whose words and syllables are counted.
struct SylWordGroup {
  SylWordGroup() = default;
  SylWordGroup(int level, const std::vector<std::string>& ids);

  int level = 0;
  std::vector<SylWord> words;
  /// The name of its clip and of its picture.
  std::string audio;

  /// Ends with a blank, which stored answers have too.
  Text CreatePhrase() const;
  int GetWordsTotal() const { return static_cast<int>(words.size()); }
  int GetSyllablesTotal() const;
};

std::vector<SylWordGroup> EverydayPhrases();
std::vector<SylWordGroup> SeaPhrases();

/// Five different numbers, with `count` among them.
std::vector<int> DrawPool(int count);
/// Every number that `DrawPool(count)` may give.
std::vector<int> PoolOf(int count);

}  // namespace brinko::integration_cards
