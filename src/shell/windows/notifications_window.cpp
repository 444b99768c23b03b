/*
 * Offers to turn notifications on or off, according to their present state. Either change needs a
 * connection, and without one the companion says so and the window stays open.
 */
#include "core/brinko_info.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"
#include "shell/companion_lines.h"
#include "shell/fcm.h"
#include "shell/windows/window_frame.h"

namespace brinko::UIViewsController {
namespace {

bool HaveInternetOrSaySo() {
  if (BrinkoInfo::CheckInternetFast()) return true;
  PlayNeedInternet();
  return false;
}

void TouchPass() {
  // Passing counts as an answer too, and subscribing goes through here to record the same.
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  Hide(SharedWindow::Notifications);
}

void TouchSubscribe() {
  if (!HaveInternetOrSaySo()) return;
  FCM::EnableNotifications();
  TouchPass();
}

void TouchUnsubscribe() {
  if (!HaveInternetOrSaySo()) return;
  // The window closes only when the callback arrives, whatever result it carries, and the
  // first-time setting is not touched on this path.
  FCM::DisableNotifications([](bool) { Hide(SharedWindow::Notifications); });
}

}  // namespace

void ShowWindowsNotifications() {
  if (IsShown(SharedWindow::Notifications)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Notifications);
  frame.AddPicture("UI/Windows/bell", 44);
  if (FCM::NotificationsEnabled()) {
    frame.AddText("ui_unsubscribe_info", 3);
    frame.AddButton("ButtonUnsubscribe", "ui_unsubscribe_button", TouchUnsubscribe, theme::kRed);
    frame.AddLink("ButtonPass", "ui_subscribe_p2", TouchPass);
  } else {
    frame.AddText("ui_subscribe_info", 3);
    frame.AddButton("ButtonSubscribe", "ui_subscribe_button", TouchSubscribe);
    frame.AddLink("ButtonPass", "ui_subscribe_p1", TouchPass);
  }
}

}  // namespace brinko::UIViewsController
