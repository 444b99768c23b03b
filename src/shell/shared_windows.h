#pragma once

#include <string_view>

#include "platform/base/text.h"
#include "platform/scene/signal.h"
#include "platform/scene/world.h"

namespace brinko {

enum class SyncOrigin;

/// From the back to the front.
enum class SharedWindow {
  BreakTime,
  Support,
  Invitation,
  TimerToPlay,
  Notifications,
  Role,
  Language,
  Country,
  Permission,
  Login,
  Forget,
  Terms,
  Loading,
  Upgrade,
  Message,
  AssetBundleProblem,
  Maintenance,
  NeedSpace,
};

enum class ConnectivityError { NO_INTERNET, AB_NOT_FOUND };

/// What the shared windows tell the screens above them.
class WindowEvents final : public Service {
 public:
  static WindowEvents& Instance() { return World::Get<WindowEvents>(); }

  /// The break window's button: time for the parents' gate, and then `HideWindowsTimerToPlay`.
  Signal<> playMoreRequested;
  /// The update was put off, so the intro may go on.
  Signal<> upgradePostponed;
  /// The terms opened (true) or closed (false).
  Signal<bool> termsShown;

  /// The permission window's button has been touched.
  bool permissionGranted = false;
  /// The break window has been shown in this run.
  bool displayedWindowsTimer = false;
};

// The windows that any scene may open. Each is built when it is shown, in the language of that
// moment; showing one that is open does nothing. All but the break window outlive the scene.
namespace UIViewsController {

bool IsShown(SharedWindow window);
void Hide(SharedWindow window);

void DisplayWindowsLoading();
inline void HideWindowsLoading() {
  Hide(SharedWindow::Loading);
}
/// Sets the loading window's progress line, whether or not the window is open. The lists are
/// "SYN_NORMAL", "SYN_SCHOOL", "SIGN_UP" and "LOGIN"; an unknown entry changes nothing.
void SetMessage(std::string_view list, int entry);
void SetMessage(Text text);
void CleanMessage();

/// `msg` is a UI text key. OK leads to the login scene; `goTo` "main_signup" adds a way back.
void DisplayWindowsMessage(std::string_view msg, std::string_view goTo = "");
void ShowWindowProblemAssetBundles(bool show, ConnectivityError error);

/// The break window.
void DisplayWindowsTimerToPlay();
/// Ends the break, and starts the count again.
void HideWindowsTimerToPlay();
/// Where a parent sets the limit.
void ShowWindowsSetTimerToPlay();

/// Asks to sign in again, and then resumes the synchronisation that was cut short.
void DisplayWindowsLogin(SyncOrigin actionFrom);
void DisplayWindowsForget();

void ShowWindowsSupport();
/// For an activity that the account does not hold.
void ShowWindowsInvitation();
void ShowWindowsTerms();
void ShowWindowsCountrySelector();
void ShowWindowsRoleSelector();
void ShowWindowsLangSelector();
void ShowWindowsMaintenance();
void ShowWindowsPermission();
void ShowWindowsNotifications();
void ShowWindowsNeedSpace(float mbNeeded);
void ShowWindowsUpgradeVersion();

}  // namespace UIViewsController
}  // namespace brinko
