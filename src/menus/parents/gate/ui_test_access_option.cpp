/*
 * Handles the touches on one card. A press on a wrong number goes straight to Answer, while a
 * press on the right one starts Hold, which gets there unless OptionUp stops it first. Answer
 * colours the card and passes the verdict to the matrix.
 */
#include "menus/parents/gate/ui_test_access_option.h"

#include "menus/parents/gate/ui_test_access_matrix.h"
#include "platform/scene/tween.h"
#include "platform/ui/event_trigger.h"
#include "theme/theme.h"

namespace brinko {

UITestAccessOption& UITestAccessOption::AddTo(UITestAccessMatrix& matrix) {
  const theme::Pill card =
      theme::AddPill(*matrix.object, "Option", "", {}, {.size = 17, .radius = 9});
  UITestAccessOption& option = card.object.Add<UITestAccessOption>();
  option.matrix = matrix;
  option.face = card.face;
  option.textOption = card.label;
  EventTrigger& trigger = card.object.Add<EventTrigger>();
  trigger.On(PointerEventType::Down).Bind(option, &UITestAccessOption::OptionDown);
  trigger.On(PointerEventType::Up).Bind(option, &UITestAccessOption::OptionUp);
  return option;
}

void UITestAccessOption::Show(int number, bool correct) {
  // Cards are reused, so a hold begun on the old number must not answer for the new one.
  holding.Stop();
  textOption->text = std::to_string(number);
  isCorrect = correct;
  Paint(theme::Lighter(theme::kLilac, 0.4f));
}

void UITestAccessOption::OptionDown() {
  // A further press while a hold is running doesn't start a second count.
  if (!isCorrect) {
    Answer();
  } else if (!holding.IsRunning()) {
    holding = Run(Hold());
  }
}

void UITestAccessOption::OptionUp() {
  // Letting go early gives no answer, so the card can be pressed again.
  holding.Stop();
}

Task UITestAccessOption::Hold() {
  co_await Seconds(kHoldSeconds);
  Answer();
}

void UITestAccessOption::Answer() {
  // Another card may have answered during the hold, and only the first verdict counts.
  if (matrix->IsAnswered()) return;
  Paint(isCorrect ? theme::kGreen : theme::kRed);
  Tween::Scale(textOption->object, Vec3(isCorrect ? 1.3f : 0.7f), 0.2f).PingPong(1);
  matrix->Answer(isCorrect);
}

void UITestAccessOption::Paint(Color color) {
  face->color = color;
  textOption->color = theme::TextOn(color);
}

}  // namespace brinko
