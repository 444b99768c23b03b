/*
 * Puts a question on the board, speaks it, and handles the taps that answer it. Deal fills the
 * picture and the cards from NextQuestion, and Ask then speaks the instruction, hints at the right
 * card and unlocks. A wrong card is recorded and leaves the turn open, while a right one locks,
 * records and wins. OnLevelWon holds the results back until PressNext sets the flag it waits on.
 */
#include "games/music/shape_quiz/shape_quiz.h"

#include "challenges/framework/ui_companion_message.h"
#include "core/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/tweens.h"

namespace brinko::music {
namespace {

constexpr float kNextFadeSeconds = 0.4f;

}  // namespace

void ShapeQuiz::Deal() {
  current = NextQuestion();
  picture->sprite = Picture(current.picture);
  cards->Deal(
      current.shapes, [this](const std::string& shape) { return IconOf(shape); },
      [this](const std::string& shape) { return shape == current.answer; });
  if (!introduced) WillSay(IntroId());
  WillSay(current.instruction);
}

Task ShapeQuiz::Ask() {
  // Deal reads `introduced` without changing it; the flag turns here, so the intro is both
  // announced and spoken for the first question alone.
  if (!std::exchange(introduced, true)) co_await Seconds(Instruct(IntroId()) + 1);
  ShowBoard(0.5f);
  const float asking = Instruct(current.instruction);
  co_await Seconds(asking);
  for (const Ref<ChallengeCard>& card : cards->Cards()) {
    if (card->IsCorrect()) Hint(card->object, card->object, HHMode::CLICK);
  }
  Unlock();
}

void ShapeQuiz::OnTouchCorrectCard(ChallengeCard& card) {
  Lock();
  Record(current.answer, true, CardId());
  Answered();
  Win(PlayRight({NameOf(card.i18id)}) + 0.5f);
}

void ShapeQuiz::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(current.answer, false, CardId());
  const float seconds = PlayWrong({NameOf(card.i18id)});
  Banner().SetLinesByLeght(Texts::GetTextCompanion("companion_oh_try_again"));
  Banner().ShowMessage(seconds);
}

Task ShapeQuiz::OnLevelWon() {
  nextButton->SetActive(true);
  Ui::FadeGroup(nextButton->Get<CanvasGroup>(), 1, kNextFadeSeconds);
  co_await Until([this] { return nextPressed; });
  Ui::FadeGroup(nextButton->Get<CanvasGroup>(), 0, kNextFadeSeconds);
}

void ShapeQuiz::PressNext() {
  // The button stays active after it fades out, so `nextPressed` is what keeps a second tap from
  // sounding again.
  if (!nextButton->IsActiveSelf() || nextPressed) return;
  nextPressed = true;
  Say({kit::Effect("Touch/card_success")});
}

void BuildShapeQuizBoard(const kit::Board& board, ShapeQuiz& game) {
  game.picture = theme::AddCard(board.area, "Picture", {.y = 0.77f, .w = 112, .h = 112}).picture;
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.26f, .w = -8, .h = 124}, *game.object);
  Button& next = theme::AddIconButton(*board.area.Parent(), "NextButton", "next",
                                      {.y = 0.22f, .w = 60, .h = 60}, theme::kGreen);
  next.onClick.Bind(game, &ShapeQuiz::PressNext);
  next.object->GetOrAdd<CanvasGroup>().alpha = 0;
  // IsWaitingForNext reads this active state, so the button has to start inactive.
  next.object->SetActive(false);
  game.nextButton = next.object;
}

}  // namespace brinko::music
