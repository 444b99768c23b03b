#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::hiatus_words {

/// The words of a level: those with a hiatus, and those without.
struct HiatusLevel {
  std::vector<std::string_view> corrects;
  std::vector<std::string_view> incorrects;
};

/// Where a word's hiatus lies in its Spanish name: its characters, counted from 1.
struct HiatusSpan {
  std::string_view id;
  int first = 0;
  int last = 0;
};

std::span<const HiatusLevel> LevelWords();
std::span<const HiatusSpan> Spans();
/// The word's Spanish name, its first letter upper-cased and the vowels of its hiatus in blue.
Text Marked(std::string_view id);
std::vector<kit::WordRound> Rounds();

/// Of two words, the child touches the one with a hiatus, which then shows on a card with its
/// picture and its hiatus coloured.
class Challenge_LIN_VIS_Identify_Hiatus_Words final : public kit::WordGame {
 public:
  Ref<kit::Dealer> pills;
  Ref<Object> question;
  Ref<Object> answer;
  Ref<Object> robot;
  /// The two words of the round, the one with the hiatus first.
  std::string right;
  std::string wrong;

  void Validate(Ref<Object> pill);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void Act(std::string_view state);

  /// Each level's words, shuffled once, and the pair of the next round.
  std::vector<HiatusLevel> levelWords;
  int index = 0;
  int lastLevel = -1;
};

}  // namespace brinko::hiatus_words
