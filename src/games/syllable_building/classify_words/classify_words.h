#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/syllables/word_pill.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::classify_words {

/// One level: the buckets, by their number of syllables, and the words from which its pills come.
struct Level {
  std::vector<int> buckets;
  std::vector<std::string_view> words;
};

struct Variant {
  std::string_view slug;
  std::string_view card;
  /// How many of a level's words are dealt as pills.
  int pills = 0;
  std::vector<Level> levels;
};

std::span<const Variant> Variants();
/// Each word of each level, with the buckets of its level, of which the one of its count is right.
std::vector<kit::WordRound> Rounds(const Variant& variant);

/// Written words as pills, to drag into the bucket of their number of syllables. A level is won
/// when all of its pills are in their buckets.
class Challenge_LIN_KIN_Classify_Words_Syllables_1 final : public kit::WordGame {
 public:
  Ref<kit::Dealer> pills;
  Ref<kit::Dealer> buckets;
  const Variant* variant = nullptr;
  /// Pills in their buckets, of those dealt in this level.
  int wordCount = 0;
  int pillsDealt = 0;

  void PlayWordAudio(const WordPill& pill);
  void PlayBucketSound(int number);
  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  UniqueCard Card() const;

  std::vector<SylWord> words;
  std::vector<Color> colors;
  int colorIndex = 0;
};

}  // namespace brinko::classify_words
