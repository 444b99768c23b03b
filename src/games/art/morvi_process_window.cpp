/*
 * Runs the window that offers a printable sheet, either by email or as a link. DisplayWindows
 * sizes it on first use and fills in the address; the two buttons then check the connection before
 * they send or open anything. view1 holds the choices and view2 the confirmation, in the same
 * place, so one is switched off when the other comes on. What to send, which file to open and
 * which clip to play come from RequestTemplate, PrintableFile and SentClip.
 */
#include "games/art/morvi_process_window.h"

#include "backend/rest_morvi.h"
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/turn_game.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/companion_lines.h"
#include "shell/speak.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::art {

void MorviProcessWindow::DisplayWindows() {
  // A width of 0 means not yet sized, so the measuring happens once and later openings keep the
  // result.
  if (w == 0) SetSizeWindows();
  Banner().HideMessageNow();
  canvasGroup->SetShown(true);
  if (companion3D) companion3D->SetCompanionIntelligence("Visual", false);
  GetEmail();
  textEmailUser->text = email;
}

void MorviProcessWindow::SetSizeWindows() {
  const float screen = BrinkoInfo::Instance().screenWidth;
  // A phone screen 400 wide gives 320 by 448, and a tablet 1000 wide gives 600 by 840.
  w = screen * (BrinkoInfo::IsTablet() ? 0.6f : 0.8f);
  h = 1.4f * w;
  rectWindows->Rect().SetSize(Vec2(w, h));
}

void MorviProcessWindow::GetEmail() {
  // For anyone but a parent the email keeps the value it had.
  if (DataController::IsAParent()) email = DataController::Instance().parent.email;
}

void MorviProcessWindow::HideWindowsProcess() {
  canvasGroup->SetShown(false);
  // Back to the choices, so the next opening does not start on the confirmation of the last one.
  view1->SetActive(true);
  view2->SetActive(false);
  if (companion3D && companion3D->speakCompanion) companion3D->speakCompanion->StopVoiceSeq();
  Banner().ShowMessage();
}

void MorviProcessWindow::TouchButtonSendEmail() {
  if (!BrinkoInfo::CheckInternetFast()) {
    UIViewsController::PlayNeedInternet();
    return;
  }
  textEmailUser->text = email;
  Run(SendEmail());
}

// The confirmation page appears only after the request succeeds. An expired session is left
// without a message here, while other failures play the error. The clip may be null, and then only
// the celebration runs.
Task MorviProcessWindow::SendEmail() {
  sending = true;
  REST_Morvi::Instance().UseLoader(false);
  const RestResult result = co_await RequestTemplate();
  sending = false;
  if (result.Ok()) {
    LogInfo("<challenge><api> - GOOD");
    view1->SetActive(false);
    view2->SetActive(true);
    if (companion3D) {
      companion3D->SetCelebration();
      if (const Asset<AudioClip> clip = SentClip(); clip && companion3D->speakCompanion)
        companion3D->speakCompanion->PlayVoiceSeq(VoiceSeq(clip));
    }
    AddProgress();
  } else if (result.outcome != Outcome::SessionExpired) {
    LogError("<challenge><api> - ERROR - General");
    UIViewsController::PlayError();
  }
}

void MorviProcessWindow::TouchButtonOpenLink() {
  // Read before the window closes. The closing itself comes ahead of both checks, so the window
  // goes away even with no file or no connection.
  const std::string file = PrintableFile();
  HideWindowsProcess();
  // A choice without a printable has nothing to open: not the bare folder of all of them.
  if (file.empty()) return;
  if (!BrinkoInfo::CheckInternetFast()) {
    UIViewsController::PlayNeedInternet();
    return;
  }
  Device::Current().OpenUrl(Hosts::Content() + "Assets/PDF/MORVI/" + file);
  AddProgress();
}

// Builds the window and returns both pages, so that the caller can add its own parts to them.
ProcessWindowPages AddProcessWindow(Object& parent, MorviProcessWindow& window, Text sentLine) {
  const theme::Window frame = theme::AddWindow(parent, "WindowsProcess");
  frame.object.Add<Button>().onClick.Bind(window, &MorviProcessWindow::TouchBackground);
  window.rectWindows = frame.panel;
  window.canvasGroup = frame.group;
  window.companion3D = Companion_In_Canvas::AddView(frame.panel, {.y = 0.78f, .w = 84, .h = 84});
  window.textEmailUser =
      theme::AddLabel(frame.panel, "Email", {}, {.y = 0.56f, .w = -16, .h = 16}, theme::kNote);

  Object& view1 = theme::AddBox(frame.panel, "View1", {.y = 0.26f, .h = 0, .spanY = 0.5f});
  window.view1 = view1;
  theme::AddButton(view1, "ButtonSendEmail", Texts::GetTextActivities("morvi_send_email"),
                   {.y = 0.82f, .w = -20, .h = 26}, theme::kBlue)
      .button.onClick.Bind(window, &MorviProcessWindow::TouchButtonSendEmail);
  theme::AddButton(view1, "ButtonOpenLink", Texts::GetTextActivities("morvi_open_printable"),
                   {.y = 0.5f, .w = -20, .h = 26}, theme::kPurple)
      .button.onClick.Bind(window, &MorviProcessWindow::TouchButtonOpenLink);

  Object& view2 = theme::AddBox(frame.panel, "View2", {.y = 0.26f, .h = 0, .spanY = 0.5f});
  window.view2 = view2;
  theme::AddLabel(view2, "Sent", std::move(sentLine), {.y = 0.72f, .w = -20, .h = 36},
                  {.size = 11, .font = Typeface::PrintBold});
  // The pages overlap exactly, so only the first may start active.
  view2.SetActive(false);
  return {view1, view2};
}

}  // namespace brinko::art
