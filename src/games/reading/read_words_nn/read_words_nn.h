#pragma once

#include <string_view>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko::read_words_nn {

/// A word with an ñ, to read above its picture, at a level counted from 1.
struct Target {
  int level = 0;
  std::string_view id;
};
/// Each word among all the other cards, whose names have no ñ, judged as the board judges them.
std::vector<kit::WordRound> Rounds();

/// The child reads a word with an ñ and touches its picture among others.
class Challenge_LIN_VIS_Read_Words_1 final : public kit::WordGame, public CardOwner {
 public:
  Ref<kit::AnswerCards> cards;
  Ref<Object> wordBox;
  /// The word to read.
  std::string current;

  /// By the Spanish name: the card whose name has an ñ.
  static bool IsRight(std::string_view id);
  /// From the speaker button: says the word again, unless something is being said.
  void PlayWord();
  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Deck<Target> targets;
};

}  // namespace brinko::read_words_nn
