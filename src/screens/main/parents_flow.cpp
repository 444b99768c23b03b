/*
 * Guards the parents' menu and the request for more play time with one shared window. Each way in
 * notes its purpose in accessWindowsMode and opens the window through DisplayGate; AnswerGate
 * closes it and reads the purpose back. Closing the window starts the tracker and the screen timer
 * again, so DisplayMenu, which runs after it, has to stop them once more.
 */
#include "screens/main/parents_flow.h"

#include "backend/review_logs.h"
#include "core/app_modes.h"
#include "platform/ui/canvas_group.h"
#include "screens/main/ui_controller.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/message_bar.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/widgets/ui_focus_animation.h"

namespace brinko {

void ParentsFlow::Wake() {
  WindowEvents::Instance().playMoreRequested.Connect(*this,
                                                     [this] { DisplayWindowsAccessPlayMore(); });
}

void ParentsFlow::DisplayMenu() {
  BrinkoAnalytics::LogScreen("menu");
  opened = true;
  lastMode = AppModes::Instance().ARDisplay;
  ui->StopCameraMainTracking();
  MainSceneLink::Instance().menuOpening.Emit();
  canvasGroupUIMenu->SetShown(true);
}

void ParentsFlow::HideMenu() {
  opened = false;
  canvasGroupUIMenu->SetShown(false);
  ui->ShowUIInterface();
}

// Passes false for pauseTimePlayed, so the screen timer runs on behind this gate, while the one
// for more play time stops it.
void ParentsFlow::DisplayWindowsAccessMenu() {
  ui->focusButtonsParentsSection->Disable();
  BrinkoAnalytics::LogScreenFB("parents_area");
  ui->StopCameraTracking(true, false);
  DisplayGate(ACCESS_WINDOWS_MODE::Menu);
}

void ParentsFlow::DisplayWindowsAccessPlayMore() {
  BrinkoAnalytics::LogScreenFB("approve_more_time");
  BrinkoInfo::ActiveTracker(false);
  BrinkoReminderPlayTracking::Shared().observingUI = true;
  BrinkoScreenTimer::Stop();
  DisplayGate(ACCESS_WINDOWS_MODE::PlayMore);
}

void ParentsFlow::DisplayGate(ACCESS_WINDOWS_MODE mode) {
  UIViewsController::OnlyHideMsgBarAR();
  BrinkoInfo::Instance().accessWindowsMode = mode;
  MainSceneLink::Instance().gateOpening.Emit();
  canvasGroupUITestAccessMenu->SetShown(true);
}

void ParentsFlow::HideWindowsTestAccess() {
  ui->ReviewFocusActivation();
  BrinkoInfo::ActiveTracker(true);
  BrinkoReminderPlayTracking::Shared().observingUI = false;
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
  BrinkoReviewLogs::ResetCounterReviewInternet();
  BrinkoScreenTimer::Play();
  canvasGroupUITestAccessMenu->SetShown(false);
}

// The gate closes on a wrong answer too, and nothing else follows then. It must close before
// DisplayMenu: the other way round, HideWindowsTestAccess would set the tracker and the timer
// going under the open menu.
void ParentsFlow::AnswerGate(bool right) {
  HideWindowsTestAccess();
  if (!right) return;
  if (BrinkoInfo::Instance().accessWindowsMode == ACCESS_WINDOWS_MODE::Menu) {
    DisplayMenu();
  } else {
    UIViewsController::HideWindowsTimerToPlay();
  }
}

}  // namespace brinko
