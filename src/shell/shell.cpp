/*
 * Ties signals from the data, synchronisation and download layers to the windows, message bars and
 * scene changes that answer them. `StartShell` registers the object builders and notes the screen
 * size, then connects the handlers, and only after that starts the screen timer and push messages.
 */
#include "shell/shell.h"

#include "backend/sync_chain.h"
#include "content/ab_manager.h"
#include "core/data_controller.h"
#include "core/shell_signals.h"
#include "core/texts.h"
#include "platform/scene/object_template.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/brinko_screen_timer.h"
#include "shell/companion_lines.h"
#include "shell/fcm.h"
#include "shell/message_bar.h"
#include "shell/scene_flow.h"
#include "shell/shared_windows.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"
#include "shell/windows/ui_store.h"

namespace brinko {
namespace {

using namespace UIViewsController;

void ConnectCore() {
  ShellSignals& signals = ShellSignals::Instance();
  signals.needSpace.Connect(ShowWindowsNeedSpace);
  signals.safeArea.Connect(SafeAreaY);
  signals.loadingWindow.Connect(
      [](bool show) { show ? DisplayWindowsLoading() : HideWindowsLoading(); });
  signals.progressMessage.Connect(
      [](const std::string& list, int entry) { SetMessage(list, entry); });
  signals.needDatasetInternet.Connect([] {
    PlayNeedInternet();
    DisplayBarAdviceMsg(Texts::GetTextUI("ui_msg_need_resources_dataset"), true, false, 8);
  });

  DataController& data = DataController::Instance();
  // Connected before any data is loaded, or the first `dataLoaded` would pass without the child's
  // times being read.
  data.dataLoaded.Connect(BrinkoScreenTimer::LoadChildTimes);
  data.loginNeeded.Connect(SceneFlow::LoadLoginSingUpScene);
}

void ConnectSyncChain() {
  SyncChain& chain = SyncChain::Instance();
  chain.maintenance.Connect(ShowWindowsMaintenance);
  // A default argument is not part of a function's type, so the lambda is what supplies the empty
  // `goTo`. The window then has no way back to the sign-up.
  chain.messageWindow.Connect([](const std::string& key) { DisplayWindowsMessage(key); });
  chain.messageBar.Connect([](const std::string& key, float seconds) {
    // The cast drops the fraction: 4.8 seconds become 4.
    DisplayErrorMsg(Texts::GetTextUI(key), true, false, static_cast<int>(seconds));
  });
  chain.detailsFetched.Connect([] { BrinkoAnalytics::LogScreen("synchronization"); });
}

}  // namespace

void StartShell() {
  Templates::Register("Prefabs/Challenges/BrinkoReminderChallenge",
                      [](Object& root) { root.Add<BrinkoReminderPlayChallenge>(); });
  Templates::Register("Prefabs/Challenges/CanvasStoreView", UIStore::Build);

  ReviewSizeDevice();
  ConnectCore();
  ConnectSyncChain();
  // Whatever made the download fail, the window shown is the one for a missing connection.
  ABManager::Instance().downloadFailed.Connect(
      [] { ShowWindowProblemAssetBundles(true, ConnectivityError::NO_INTERNET); });
  BrinkoScreenTimer::Instance();
  FCM::Initialize();
}

}  // namespace brinko
