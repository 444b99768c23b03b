#pragma once

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "games/syllables/word_pool.h"
#include "platform/scene/tween.h"

namespace brinko::same_final_2 {

struct SameFSWord {
  int level = 0;
  /// The word that is shown, and the answer.
  std::string swa;
  std::string swb;
  syllable_games::Ids swdistractors;

  /// The answer, and distractors at random up to that many in all.
  syllable_games::Ids GetOptions(int amount) const;
};

inline constexpr int kOptionsPerLevel[] = {2, 3, 4};

std::span<const SameFSWord> Pairs();

/// A picture with its written word; the child touches the one that ends with the same syllable.
class Challenge_LIN_VIS_Same_Final_Syllable_2 final : public kit::TurnGame, public CardOwner {
 public:
  Ref<Object> picture;
  Ref<Object> wordBox;
  Ref<kit::AnswerCards> cards;

  SameFSWord current;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  void OnPressWord();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void PointAtAnswer();

  kit::Deck<SameFSWord> data;
  /// Runs on from turn to turn.
  int wrongCount = 0;
  Tween pulse;
};

}  // namespace brinko::same_final_2
