/*
 * Registers the device's push token with the backend and carries out what an opened message asks
 * for. `Initialize` starts a polling loop and a listener for the return from pause, and both read
 * the inbox through `ReviewNotificationClicked`. The token held by the service decides whether
 * there is anything to register or delete; `DeleteToken` clears it before sending, so that the
 * backend then receives an empty one.
 */
#include "shell/fcm.h"

#include "backend/rest_user.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/device/push_inbox.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "shell/scene_flow.h"

namespace brinko {
namespace {

constexpr float kPollSeconds = 5;

/// Only the scenes that need nothing prepared for them but an account.
void OpenScene(const std::string& scene) {
  // Without an account and a playing child, every scene but "Intro" ends in the log below, even
  // one that is known here.
  const bool canPlay = DataController::IsSignedIn() && ChildrensController::HasChildPlaying();
  if (scene == "Intro") {
    Scenes::Load(scene);
  } else if (canPlay && scene == "Main") {
    SceneFlow::LoadMainScene();
  } else if (canPlay && (scene == "Tutorial" || scene == "Synchronization")) {
    SceneFlow::Load(scene, AssetBundleMode::None);
  } else {
    LogFailure("<notifications> - A message cannot open the scene \"{}\"", scene);
  }
}

void OpenWebPage(const std::string& url) {
  // Any other scheme is turned away before the device is asked to open it. The log leaves the
  // address out.
  const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
  if (!isWeb || !Device::Current().OpenUrl(url)) {
    LogFailure("<notifications> - A message's address could not be opened");
  }
}

}  // namespace

void FCM::Initialize() {
  // The exchange sets the flag as it reads it, so a later call, as from `EnableNotifications`,
  // adds neither a second listener nor a second loop.
  if (std::exchange(Instance().initialized, true)) return;
  DataController::Instance().isEnabledMessaging = true;
  World::Current().paused.Connect([](bool paused) {
    if (!paused) ReviewNotificationClicked();
  });
  RunDetached(Watch());
}

bool FCM::NotificationsEnabled() {
  return Settings::GetInt(SettingKeys::FCM_ENABLE) == 1;
}

void FCM::EnableNotifications() {
  Settings::SetInt(SettingKeys::FCM_ENABLE, 1);
  Initialize();
  // On a first call `Watch` registers too, but a frame later, and it then returns early if a token
  // is already held.
  Register();
}

void FCM::DisableNotifications(std::function<void(bool)> onEnd) {
  Settings::SetInt(SettingKeys::FCM_ENABLE, 0);
  if (!Instance().token.empty()) {
    RunDetached(DeleteToken(std::move(onEnd)));
  } else if (onEnd) {
    onEnd(true);
  }
}

void FCM::ReviewNotificationClicked() {
  for (const PushMessage& message : PushInbox::Take()) {
    if (message.opened) Open(message);
  }
}

Task FCM::Watch() {
  co_await NextFrame();
  if (NotificationsEnabled()) Register();
  for (;;) {
    ReviewNotificationClicked();
    co_await UnscaledSeconds(kPollSeconds);
  }
}

void FCM::Register() {
  if (!Instance().token.empty()) return;
  Instance().token = PushInbox::Token();
  RunDetached(SendServerToken());
}

Task FCM::DeleteToken(std::function<void(bool)> onEnd) {
  PushInbox::DeleteToken();
  Instance().token.clear();
  // Begun first: a caller that is logging out clears the session in `onEnd`.
  RunDetached(SendServerToken());
  co_await NextFrame();
  if (onEnd) onEnd(true);
}

Task FCM::SendServerToken() {
  // Without a session nothing is sent, and nothing is logged as a failure.
  if (REST::GetJWT().empty()) co_return;
  const RestResult result = co_await REST_User::Instance().SendServerToken(Instance().token);
  if (!result.Ok()) LogFailure("<notifications> - FCM error sending token to backend");
}

void FCM::Open(const PushMessage& message) {
  // A copy, as `[]` adds an empty entry for a missing key and `message` is const. A message
  // without "view_id" thus matches neither case and opens nothing.
  auto data = message.data;
  if (data.contains("ga_id")) BrinkoAnalytics::LogOpenNotification(data["ga_id"]);
  if (data["view_id"] == "openscene") OpenScene(data["scene_id"]);
  if (data["view_id"] == "openurl") OpenWebPage(data["view_url"]);
}

}  // namespace brinko
