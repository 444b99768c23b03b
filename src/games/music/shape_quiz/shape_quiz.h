#pragma once

#include <string>
#include <vector>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/board.h"

namespace brinko::music {

/// One question: a picture of a real thing and the shapes on its buttons, the right one among them.
struct ShapeQuestion {
  std::string picture;
  std::string answer;
  std::vector<std::string> shapes;
  /// The activity text that asks it.
  std::string_view instruction;
};

/// A picture over buttons of shapes: the child taps the shape that the pictured thing looks like.
/// Every tap is recorded under the shape asked. A right tap locks the board at once, so that the
/// other buttons cannot be tapped while it is celebrated. After the last question a next button
/// waits to be tapped before the results.
class ShapeQuiz : public kit::TurnGame, public CardOwner {
 public:
  Ref<Image> picture;
  Ref<kit::AnswerCards> cards;
  Ref<Object> nextButton;
  ShapeQuestion current;

  /// The questions are over, and only the next button is left.
  bool IsWaitingForNext() const { return nextButton->IsActiveSelf() && !nextPressed; }
  void PressNext();

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;

 protected:
  /// The next question, once the last one was answered right.
  virtual ShapeQuestion NextQuestion() = 0;
  /// A right answer has been given.
  virtual void Answered() = 0;
  virtual UniqueCard CardId() const = 0;
  virtual std::string_view IntroId() const = 0;
  /// The picture on a shape's button, and the clip that names the shape.
  virtual Asset<Sprite> IconOf(const std::string& shape) const { return Picture(shape); }
  virtual kit::Clip NameOf(const std::string& shape) const { return Sound(shape); }

 private:
  void Deal() final;
  Task Ask() final;
  Task OnLevelWon() final;

  bool introduced = false;
  bool nextPressed = false;
};

/// The picture at the top, the buttons below it, and the next button.
void BuildShapeQuizBoard(const kit::Board& board, ShapeQuiz& game);

}  // namespace brinko::music
