/*
 * Builds the gate's window and refreshes it at each opening. Build stacks the title, the hint, the
 * question and the cards in a frame, and connects to gateOpening, which rewrites the title and has
 * the matrix draw a new question.
 */
#include "menus/parents/gate/ui_windows_access.h"

#include "behaviours/i18n_text.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/texts.h"
#include "menus/parents/gate/ui_test_access_matrix.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "shell/main_scene_link.h"
#include "shell/windows/window_frame.h"

namespace brinko {

using namespace theme;

void UIWindowsAccess::Build(Object& root) {
  WindowFrame frame(root, "WindowsAccess", "lock", kPurple);
  frame.Root().Get<CanvasGroup>()->SetShown(true);
  UIWindowsAccess& window = frame.Root().Add<UIWindowsAccess>();
  window.textTitle = frame.AddTitle("tam_tq_1");
  frame.AddText("ui_gate_hold", 2, kNote).object->Add<I18nText>("ui_gate_hold");
  // The frame hands out its rows in the order of the calls. The label starts empty and has to
  // exist before the matrix, which writes each question into it.
  Label& question = AddLabel(frame.Panel(), "Question", "", frame.NextRow(20, 2),
                             {.size = 13, .color = kPurple, .font = Typeface::PrintBold});
  UITestAccessMatrix& matrix =
      UITestAccessMatrix::AddTo(frame.Panel(), frame.NextRow(120), question);
  AddCloseButton(frame.Panel()).onClick.Bind(matrix, &UITestAccessMatrix::Close, false);

  MainSceneLink::Instance().gateOpening.Connect(window, [&window, &matrix] {
    window.SetTextLanguage();
    matrix.SetInitialProcess();
  });
}

void UIWindowsAccess::SetTextLanguage() {
  // The reason for opening outranks the account: PlayMore gives "ui_play_more" for schools too.
  // Otherwise a school gets "tam_tq_2" and others "tam_tq_1".
  const bool playMore = BrinkoInfo::Instance().accessWindowsMode == ACCESS_WINDOWS_MODE::PlayMore;
  const char* account = DataController::IsASchool() ? "tam_tq_2" : "tam_tq_1";
  textTitle->text = Texts::GetTextUI(playMore ? "ui_play_more" : account);
}

}  // namespace brinko
