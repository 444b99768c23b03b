/*
 * Carries out the touches of the account tab: synchronizing, logging out and opening content, help
 * or the tutorial. Logout is a coroutine that checks the connection, sends queued logs, asks the
 * server to end the session, and clears the local data only after that.
 */
#include "menus/parents/account/account_actions.h"

#include "backend/rest_login.h"
#include "backend/sync_chain.h"
#include "backend/time_tracker.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/local_files.h"
#include "core/log_queue.h"
#include "platform/device/device.h"
#include "platform/scene/object_template.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "shell/fcm.h"
#include "shell/main_scene_link.h"
#include "shell/scene_flow.h"
#include "shell/ui_views_controller.h"

namespace brinko::AccountActions {
namespace {

// Shared by the sync item and by Logout. Logout awaits the handle, so that the logs have had their
// chance before the session ends.
TaskHandle StartChain() {
  BrinkoInfo::Instance().haveSyncro = true;
  return SyncChain::Instance().ProcessLogs(SyncOrigin::FROM_MENU);
}

void ForgetSession() {
  LocalFiles::DeleteAllFiles();
  // Logs that are still queued are saved after the files are deleted, so that the deletion can't
  // take them along.
  if (LogQueue::HaveLogs()) LogQueue::SaveUserLogs();
  DataController::CleanPlayerPrefsLogout();
  SceneFlow::LoadLoginSingUpScene();
  if (DataController::Instance().isEnabledMessaging) FCM::DisableNotifications();
}

Task Logout() {
  if (!co_await BrinkoInfo::CheckInternetConnection(true)) {
    UIViewsController::PlayNeedInternet();
    co_return;
  }
  if (LogQueue::HaveLogs()) {
    co_await StartChain();
    // An expired session has led to the login already.
    if (!DataController::IsSignedIn()) co_return;
    UIViewsController::DisplayWindowsLoading();
  }

  // The lock is held across the request and released after success and failure alike. A return
  // added in between would leave the report locked.
  co_await TimeTracker::Instance().LockReport();
  REST_Login::Instance().UseLoader(false);
  const RestResult result = co_await REST_Login::Instance().DELETE_Logout_UWR();
  UIViewsController::HideWindowsLoading();
  // A session that has expired is as good as logged out. After other failures the user's data
  // stays and an error is shown.
  if (result.Ok() || result.outcome == Outcome::SessionExpired) {
    ForgetSession();
  } else {
    UIViewsController::PlayError();
  }
  TimeTracker::Instance().UnlockReport();
}

}  // namespace

void SynchronizeData() {
  BrinkoAnalytics::LogButtonTouch("sync_up");
  if (BrinkoInfo::CheckInternetFast(true, true)) {
    StartChain();
  } else {
    UIViewsController::PlayNeedInternet();
  }
}

void LogoutUser() {
  BrinkoAnalytics::LogButtonTouch("logout");
  RunDetached(Logout());
}

void OpenContent() {
  BrinkoInfo::ActiveCamera(false);
  Templates::Find(MainTemplates::kContentActivities)->Instantiate();
}

void OpenFAQ() {
  const std::string site = Settings::GetString("HELP_URL", "https://help.brinko.example");
  // With a language code of "es" the path becomes "/es/faq/".
  Device::Current().OpenUrl(fmt::format("{}/{}/faq/", site, Language::LowerCode()));
}

void SeeTutorial() {
  BrinkoAnalytics::LogButtonTouch("view_tutorial");
  SceneFlow::LoadTutorialScene();
}

}  // namespace brinko::AccountActions
