#pragma once

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/syllables/word_groups.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko::same_final_1 {

/// These are for the child's country.
std::vector<SayAndResponse> Pairs();
std::vector<SylWord> Distractors();

bool EndAlike(const SylWord& said, const SylWord& card);

/// Tovi names a picture, and the child touches the card whose word ends with the same syllable.
class Challenge_LIN_VIS_Same_Final_Syllable_1 final : public kit::TurnGame, public CardOwner {
 public:
  Ref<Companion_Tovi> tovi;
  Ref<Object> picture;
  Ref<kit::AnswerCards> cards;

  SayAndResponse currentSayAndResponse;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  /// Repeats the word, unless something is being said.
  void OnTouchTovi();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Clip GetToviClip() const;

  kit::Deck<SayAndResponse> words;
  std::vector<SylWord> fillWords;
};

}  // namespace brinko::same_final_1
