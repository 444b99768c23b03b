/*
 * Runs a quiz from a list of rows, with `asked` as the place in it. `Deal` copies the row into
 * `current`, which the cards, the question and the recording then read. `Ask` speaks and unlocks
 * the board, and the touch handlers record each tap. When the level is won, `OnLevelWon` holds the
 * game until `PressNext` sets its flag.
 */
#include "challenges/kit/picture_quiz.h"

#include "challenges/kit/banner.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"
#include "shell/hand_hint.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::kit {
namespace {

constexpr float kNextFadeSeconds = 0.4f;

}  // namespace

void PictureQuiz::SetQuestions(std::vector<QuizQuestion> rows, UniqueCard card,
                               std::string_view intro) {
  questions = std::move(rows);
  cardId = card;
  introId = intro;
  // One level with as many wins as there are rows, so four questions make a level of 4.
  levels = {Count(questions)};
}

void PictureQuiz::Deal() {
  current = At(questions, asked);
  picture->sprite = Picture(current.picture);
  cards->Deal(
      current.choices, [this](const std::string& choice) { return IconOf(choice); },
      [this](const std::string& choice) { return choice == current.answer; });
}

Task PictureQuiz::Ask() {
  // The flag is set as it is read, so the intro and its second of pause come before the first
  // question only.
  if (!std::exchange(introduced, true)) co_await Seconds(Instruct(introId) + 1);
  ShowBoard(0.5f);
  const float asking = Instruct(current.instruction);
  co_await Seconds(asking);
  for (const Ref<ChallengeCard>& card : cards->Cards()) {
    if (card->IsCorrect()) Hint(card->object, card->object, HHMode::CLICK);
  }
  Unlock();
}

void PictureQuiz::OnTouchCorrectCard(ChallengeCard& card) {
  Lock();
  Record(current.answer, true, cardId);
  // Only a right tap moves on, so a wrong one leaves the same question on the board and the next
  // `Deal` takes the next row.
  ++asked;
  Win(PlayRight({NameOf(card.i18id)}) + 0.5f);
}

void PictureQuiz::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(current.answer, false, cardId);
  // The banner stays up for as long as the voice speaks.
  const float seconds = PlayWrong({NameOf(card.i18id)});
  Banner().SetLinesByLeght(Texts::GetTextCompanion("companion_oh_try_again"));
  Banner().ShowMessage(seconds);
}

Task PictureQuiz::OnLevelWon() {
  // Active before the fade starts, as `PressNext` ignores an inactive button; a press during the
  // fade in already counts.
  nextButton->SetActive(true);
  Ui::FadeGroup(nextButton->Get<CanvasGroup>(), 1, kNextFadeSeconds);
  co_await Until([this] { return nextPressed; });
  Ui::FadeGroup(nextButton->Get<CanvasGroup>(), 0, kNextFadeSeconds);
}

void PictureQuiz::PressNext() {
  // The button stays active while it fades out, so the flag keeps a second press from sounding
  // again.
  if (!nextButton->IsActiveSelf() || nextPressed) return;
  nextPressed = true;
  Say({Effect("Touch/card_success")});
}

void BuildPictureQuizBoard(const Board& board, PictureQuiz& game) {
  game.picture = theme::AddCard(board.area, "Picture", {.y = 0.77f, .w = 112, .h = 112}).picture;
  game.cards = AddAnswerCards(board.area, {.y = 0.26f, .w = -8, .h = 124}, *game.object);
  Button& next = theme::AddIconButton(*board.area.Parent(), "NextButton", "next",
                                      {.y = 0.22f, .w = 60, .h = 60}, theme::kGreen);
  next.onClick.Bind(game, &PictureQuiz::PressNext);
  // Starts clear so that the fade in `OnLevelWon` has something to raise, and inactive so that
  // `IsWaitingForNext` is false during the questions.
  next.object->GetOrAdd<CanvasGroup>().alpha = 0;
  next.object->SetActive(false);
  game.nextButton = next.object;
}

}  // namespace brinko::kit
