#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/answer_cards.h"
#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko::kit {

/// One question: a picture of a real thing and the choices on its buttons, the right one among
/// them.
struct QuizQuestion {
  std::string picture;
  std::string answer;
  std::vector<std::string> choices;
  /// The activity text that asks it.
  std::string_view instruction;
};

/// A quiz made of its rows alone: a picture over buttons, and the child taps the choice that the
/// pictured thing is like. The game's `Prepare` hands it its questions with `SetQuestions`, and it
/// asks them in their order, one a turn, after its opening line. Every tap is recorded under the
/// answer asked. A right tap locks the board at once, so that the other buttons cannot be tapped
/// while it is celebrated. After the last question a next button waits to be tapped before the
/// results.
class PictureQuiz : public TurnGame, public CardOwner {
 public:
  Ref<Image> picture;
  Ref<AnswerCards> cards;
  Ref<Object> nextButton;
  QuizQuestion current;

  /// The questions are over, and only the next button is left.
  bool IsWaitingForNext() const { return nextButton->IsActiveSelf() && !nextPressed; }
  void PressNext();

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 protected:
  /// For `Prepare`: the questions, in the order asked, all on one level; the card that records
  /// them; and the line said before the first.
  void SetQuestions(std::vector<QuizQuestion> questions, UniqueCard card, std::string_view intro);
  /// The picture on a choice's button, and the clip that names the choice.
  virtual Asset<Sprite> IconOf(const std::string& choice) const { return Picture(choice); }
  virtual Clip NameOf(const std::string& choice) const { return Sound(choice); }

 private:
  void Deal() final;
  Task Ask() final;
  Task OnLevelWon() final;

  std::vector<QuizQuestion> questions;
  UniqueCard cardId = kNoCard;
  std::string_view introId;
  int asked = 0;
  bool introduced = false;
  bool nextPressed = false;
};

/// The picture at the top, the buttons below it, and the next button.
void BuildPictureQuizBoard(const Board& board, PictureQuiz& game);

}  // namespace brinko::kit
