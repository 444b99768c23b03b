#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::synonyms {

/// A word at a level counted from 1, with its synonym, another word beside it, and the picture that
/// shows it where that is not its own.
struct SynonymPair {
  int level = 0;
  std::string_view id;
  std::string_view synonym;
  std::string_view other;
  std::string_view picture;
  /// Left out in Chile.
  bool outsideChile = false;

  std::string PictureName() const;
};

std::span<const SynonymPair> Pairs();
/// The pairs that a child of that country plays.
std::vector<SynonymPair> PairsFor(bool chile);
std::vector<kit::WordRound> Rounds();

/// A word with its picture and two words below it: the child touches the one that means the same.
class Challenge_LIN_VIS_Recognize_Synonym_1 final : public kit::WordGame {
 public:
  Ref<Object> word;
  Ref<Object> picture;
  Ref<kit::Dealer> options;
  SynonymPair current;

  void OnTouch(Ref<Object> option);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Deck<SynonymPair> pairs;
};

}  // namespace brinko::synonyms
