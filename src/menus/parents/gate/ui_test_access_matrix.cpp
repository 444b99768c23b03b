/*
 * Runs a round of the gate: it draws a question, deals its numbers to the cards and reports the
 * verdict to MainSceneLink's parents. SetInitialProcess begins the round, and a card ends it
 * through Answer, which plays a sound and calls Close half a second later. The cards are built
 * once and dealt anew for each question.
 */
#include "menus/parents/gate/ui_test_access_matrix.h"

#include "content/content_lookup.h"
#include "core/texts.h"
#include "menus/parents/gate/gate_question.h"
#include "menus/parents/gate/ui_test_access_option.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/main_scene_link.h"
#include "theme/theme.h"

namespace brinko {

UITestAccessMatrix& UITestAccessMatrix::AddTo(Object& parent, const theme::Place& place,
                                              Label& question) {
  Object& grid = *theme::AddGrid(parent, "Matrix", place, {.cell = {39, 36}, .columns = 3}).object;
  UITestAccessMatrix& matrix = grid.Add<UITestAccessMatrix>();
  matrix.textQuestionTest = question;
  matrix.sound = grid.Add<AudioSource>();
  for (int card = 0; card < GateQuestion::kCards; ++card) {
    matrix.options.emplace_back(UITestAccessOption::AddTo(matrix));
  }
  return matrix;
}

void UITestAccessMatrix::SetInitialProcess() {
  After(0.3f, BrinkoReminderPlayTracking::StopReminderByObservingUI);
  GenerateTestAccess();
}

void UITestAccessMatrix::GenerateTestAccess() {
  // Without this the cards would ignore touches in every round after the first.
  answered = false;
  const GateQuestion question = GateQuestion::Draw();
  textQuestionTest->text = Texts::GetTextUI("tam_tq_0") + question.operation + "?";
  for (int card = 0; card < GateQuestion::kCards; ++card) {
    options[card]->Show(question.numbers[card], question.numbers[card] == question.answer);
  }
}

void UITestAccessMatrix::Answer(bool right) {
  // Set before the delay, so that touches on other cards during that half second are dropped.
  answered = true;
  sound->clip = LoadBuiltIn<AudioClip>(right ? "UI/Gate/right" : "UI/Gate/wrong");
  sound->Play();
  After(0.5f, [this, right] { Close(right); });
}

void UITestAccessMatrix::Close(bool right) {
  // Close can also come straight from the close button, so the flag is set here too. Stopping the
  // tasks keeps a pending Answer from reporting a second verdict.
  answered = true;
  StopAllTasks();
  MainSceneLink::Instance().parents->AnswerGate(right);
}

}  // namespace brinko
