#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/answer_cards.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "games/letters/letter_cards/letter_words.h"
#include "platform/ui/image.h"
#include "theme/view_3d.h"

namespace brinko::letter_cards {

/// A letter is shown and said, and the child touches the picture whose word begins with it; in the
/// workbook's edition the letter is a vowel and the word ends with it. Two misses in a row bring
/// short rounds of two cards, after which the missed letter is asked again.
class Challenge_LIN_VIS_1_Cards final : public kit::TurnGame, public CardOwner {
 public:
  Ref<theme::View3D> letterView;
  /// The workbook's vowel, in cursive.
  Ref<Image> letterPicture;
  Ref<kit::AnswerCards> cards;
  /// The right card's picture, shown for a while after a wrong answer; touching it says the word.
  Ref<Object> hint;

  Text letter;
  CardWord correctOption;
  /// Whether the round's cards come from the workbook's words, judged by their last letter.
  bool workbook = false;

  /// The card of a letter, as "UAC_COLA", and its question, "A" ("NN" for ñ).
  static std::string QuestionOf(const Text& letter);
  static std::string CardOf(const Text& letter);
  /// Every letter's card, in the app's language.
  static CardRows Cards();

  /// The words that may join the right one on a board of that letter: none has the letter in the
  /// judged place, nor contains the right word's id.
  std::vector<CardWord> Distractors(const Text& forLetter, const CardWord& right) const;
  const std::vector<LetterWords>& Options() const { return optionsToPlay; }

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  void TouchLetter();
  void TouchHint();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void ShowLetter();
  kit::Clip LetterClip() const;
  float SayInstruction();
  void AfterAnswer(AdaptiveController::Step step);
  Task ApplyStep(AdaptiveController::Step step);
  Task ShowHintAWhile();
  Task Preview();

  std::vector<LetterWords> optionsToPlay;
  LetterOrder order;
  /// The repetition round in which the missed letter's picture joins the board, and the rounds so
  /// far.
  int numIter = 0;
  int iterSR = 0;
  bool instructed = false;
  TaskHandle step;
  TaskHandle hintShown;
  /// The workbook's cards say their words one by one until the first touch.
  TaskHandle preview;
};

}  // namespace brinko::letter_cards
