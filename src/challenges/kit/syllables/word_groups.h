#pragma once

#include "challenges/kit/syllables/syl_word.h"

// Words that a game asks about together.
namespace brinko {

/// A word, and the one that remains when some of its syllables are taken away.
struct SylWordPairs {
  SylWord full;
  SylWord removed;
  /// For each syllable of `full`, whether it is taken away.
  std::vector<bool> active;
};

/// Two words whose syllables join into a third.
struct SylWordSyllableSum {
  SylWord word1;
  SylWord word2;
  SylWord anwser;
  std::vector<SylWord> fillWords;
  bool word1first = false;
  bool word2first = false;
};

struct SylWordVowelSeq {
  SylWord word1;
  SylWord word2;
  std::vector<Text> vowelsInCommon;
};

/// A word with a number whose meaning is the game's.
struct CountSyllable {
  std::string id;
  int count = 0;
};

/// A word that is said, and the one that answers it.
struct SayAndResponse {
  SayAndResponse() = default;
  SayAndResponse(int level, std::string sayId, std::string responseId)
      : level(level),
        wordSay(level, std::move(sayId)),
        wordResponse(level, std::move(responseId)) {}

  int level = 0;
  SylWord wordSay;
  SylWord wordResponse;
  bool picked = false;
};

}  // namespace brinko
