#pragma once

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "games/syllables/recognize_words/vowel_words.h"
#include "theme/view_3d.h"

namespace brinko::recognize_words {

/// The child finds the picture, or the two, whose word starts with, ends with or contains a vowel
/// or a syllable.
class Challenge_LIN_VIS_Recognize_Words_1 final : public kit::TurnGame, public CardOwner {
 public:
  Ref<kit::AnswerCards> cards;
  /// Where the right word comes to life.
  Ref<theme::View3D> objectView;
  Ref<Object> wordBox;
  /// The right card's 3D object, dealt hidden with the board.
  Ref<Object> wordObject;

  VowelWords current;
  /// The last right card of the board; all of the turn's answers are recorded under it.
  std::string correctOption;

  void OnTouchCorrectCard(ChallengeCard& card) override { Judge(card); }
  void OnTouchIncorrectCard(ChallengeCard& card) override { Judge(card); }
  void OnFirstTouchCard(ChallengeCard& card) override;
  void OnSecondTouchCard(ChallengeCard& card) override { Judge(card); }

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  float PlayInstruction();
  void RepeatInstructionAfter(float seconds);
  void ShowText(Text text);
  void Judge(ChallengeCard& card);
  void CountOneOfTwo(const std::string& id);
  void BringToLife(const std::string& id);

  const Variant* variant = nullptr;
  kit::Deck<VowelWords> words;
  int foundInTurn = 0;
  TaskHandle reminder;
};

}  // namespace brinko::recognize_words
