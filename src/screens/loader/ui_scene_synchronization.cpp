#include "screens/loader/ui_scene_synchronization.h"

#include "backend/sync_chain.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/log_queue.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/storage/settings.h"
#include "platform/ui/label.h"
#include "shell/loading_views.h"
#include "shell/scene_flow.h"
#include "shell/widgets/ui_progress_bar_synchronization.h"

namespace brinko {
namespace {

/// Percentage points a second. The chain's steps take a few hundredths of a second each on a good
/// connection: the bar is seen to fill, and holds the child no longer than it must, unless what is
/// painted behind the opening wants the time of the usual pace.
constexpr float kQuickSpeed = 400;
constexpr float kUsualSpeed = 150;

/// A session of no known kind is of no use, so its owner signs in again.
bool HasSession() {
  return DataController::IsSignedIn() &&
         (DataController::IsAParent() || DataController::IsASchool());
}

}  // namespace

Task UISceneSynchronization::Go() {
  BrinkoInfo::Instance().firstTimeOpenApp = true;
  const bool connected = co_await BrinkoInfo::CheckInternetConnection();
  LoadingViews::Instance().keepView = true;
  if (connected && HasSession()) {
    Synchronize();
  } else {
    ReviewStatusUser();
  }
}

void UISceneSynchronization::Synchronize() {
  message->text = Texts::GetTextUI("ui_synch_data") + "\n";
  barProgress->speed = BrinkoInfo::Instance().paintingAsTheAppOpens ? kUsualSpeed : kQuickSpeed;
  ActiveElementsProgress(true);

  SyncChain& chain = SyncChain::Instance();
  chain.progress.Connect(*this, [this](float percent) { barProgress->AddProgress(percent); });
  chain.status.Connect(*this, [this](const SyncStatus& status) { message->text = status.Line(); });
  if (LogQueue::HaveLogs()) {
    chain.ProcessLogs(SyncOrigin::FROM_OPEN_APP);
  } else {
    chain.ProcessRequest(SyncOrigin::FROM_OPEN_APP);
  }
}

void UISceneSynchronization::ReviewStatusUser() {
  if (HasSession()) {
    SceneFlow::LoadContentDownloaderScene();
  } else if (Settings::GetInt(SettingKeys::FIRST_OPEN) == 0) {
    SceneFlow::LoadTutorialScene();
  } else {
    SceneFlow::LoadLoginSingUpScene();
  }
}

void UISceneSynchronization::ActiveElementsProgress(bool active) {
  message->object->SetActive(active);
  barProgress->object->SetActive(active);
}

}  // namespace brinko
