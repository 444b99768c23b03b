/*
 * Builds the notices that tell the user something and lead on by a button. Most leave an open copy
 * alone, while the message and asset bundle windows hide the old copy and build a new one, since
 * their content depends on the arguments. Buttons hide their own window before they load a scene,
 * emit an event or set a flag.
 */
#include "core/hosts.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/device/device.h"
#include "platform/device/disk_space.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "shell/companion_lines.h"
#include "shell/scene_flow.h"
#include "shell/windows/window_frame.h"

// The windows that tell something and offer a button or two.
namespace brinko::UIViewsController {
namespace {

void AddFigure(WindowFrame& frame, std::string name, std::string_view key, float megabytes) {
  using namespace theme;
  // The row takes a copy of the name with a suffix; the name itself is moved only at its last use,
  // in the value's label.
  Object& row = AddBox(frame.Panel(), name + "Row", frame.NextRow(14, 2));
  AddLabel(row, "Caption", Texts::GetTextUI(key), {.x = 0.3f, .spanX = 0.6f},
           {.size = 9.5f, .color = kSoftInk, .align = TextAlign::Left});
  AddLabel(row, std::move(name), fmt::format("{} MB", megabytes), {.x = 0.8f, .spanX = 0.4f},
           {.size = 9.5f, .font = Typeface::PrintBold, .align = TextAlign::Right});
}

void DownloadUpgrade() {
  Hide(SharedWindow::Upgrade);
  // The stored store address is used when there is one, and the server's otherwise. The app then
  // asks to quit, so this choice does not return to the scene.
  Device::Current().OpenUrl(Settings::GetString("STORE_URL", Hosts::Server()));
  World::Current().RequestQuit();
}

void PostponeUpgrade() {
  Hide(SharedWindow::Upgrade);
  const int times = Settings::GetInt(SettingKeys::CHECK_VERSION_TIMES);
  // The count stops at 2: from 0 it goes to 1, from 1 to 2, and later postponements leave it
  // there. The event below is emitted every time.
  if (times <= 1) Settings::SetInt(SettingKeys::CHECK_VERSION_TIMES, times + 1);
  WindowEvents::Instance().upgradePostponed.Emit();
}

}  // namespace

void DisplayWindowsMessage(std::string_view msg, std::string_view goTo) {
  // A new message replaces the one on show instead of being dropped.
  Hide(SharedWindow::Message);
  WindowFrame frame = WindowFrame::Open(SharedWindow::Message);
  frame.AddText(msg, 5);
  frame.AddButton("ButtonOk", "ui_window_ok", [] {
    Hide(SharedWindow::Message);
    // The loading window may still be up behind the message, so it goes too before the scene
    // changes.
    HideWindowsLoading();
    SceneFlow::LoadLoginSingUpScene();
  });
  // Only this origin gets a way back that closes the message and stays in the current scene.
  if (goTo == "main_signup") {
    frame.AddLink("ButtonBack", "ui_window_back", Closing(SharedWindow::Message));
  }
}

void ShowWindowProblemAssetBundles(bool show, ConnectivityError error) {
  // Hiding first serves both cases: with show false that is the whole job, and with true the texts
  // are rebuilt for the new error.
  Hide(SharedWindow::AssetBundleProblem);
  if (!show) return;
  // The prefix selects a pair of texts: AB_NOT_FOUND gives
  // ui_internet_lost_assetbundles_title_advice, and any other error gives
  // ui_internet_lost_title_advice.
  const std::string keys = error == ConnectivityError::AB_NOT_FOUND
                               ? "ui_internet_lost_assetbundles_"
                               : "ui_internet_lost_";
  WindowFrame frame = WindowFrame::Open(SharedWindow::AssetBundleProblem);
  frame.AddTitle(keys + "title_advice");
  frame.AddPicture("UI/Windows/offline");
  frame.AddText(keys + "description_advice", 4);
  frame.AddButton("ButtonBack", "ui_window_back", [] {
    Hide(SharedWindow::AssetBundleProblem);
    SceneFlow::LoadMainScene();
  });
}

void ShowWindowsSupport() {
  if (IsShown(SharedWindow::Support)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Support);
  for (const char* key : {"ui_support_password", "ui_support_school", "ui_support_offline"}) {
    frame.AddText(key, 4, {.size = 9});
  }
  frame.AddButton("ButtonOk", "ui_window_ok", Closing(SharedWindow::Support));
  frame.AddClose(Closing(SharedWindow::Support));
}

void ShowWindowsInvitation() {
  if (IsShown(SharedWindow::Invitation)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Invitation);
  frame.AddPicture("UI/Windows/gift");
  frame.AddText("ui_invitation_text", 3);
  frame.AddButton("ButtonOk", "ui_window_ok", Closing(SharedWindow::Invitation));
  frame.AddClose(Closing(SharedWindow::Invitation));
  // Reached only when the window has just been opened, so a repeated call does not start the voice
  // again.
  PlayAudio("Companion/Windows Message/ui_invitation_text");
}

void ShowWindowsMaintenance() {
  if (IsShown(SharedWindow::Maintenance)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Maintenance);
  frame.AddPicture("UI/Windows/maintenance");
  frame.AddText("ui_maintenance_text", 3);
  frame.AddButton("ButtonRetry", "ui_window_retry", [] {
    Hide(SharedWindow::Maintenance);
    Scenes::Load("Intro");
  });
}

void ShowWindowsPermission() {
  if (IsShown(SharedWindow::Permission)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Permission);
  frame.AddPicture("Images/Companions/brinko", 64);
  frame.AddText("ui_permission_text", 4);
  frame.AddButton("ButtonContinue", "ui_window_continue", [] {
    Hide(SharedWindow::Permission);
    // The window's only result is this flag; whatever waits for the answer has to read it from
    // WindowEvents.
    WindowEvents::Instance().permissionGranted = true;
  });
}

void ShowWindowsNeedSpace(float mbNeeded) {
  if (IsShown(SharedWindow::NeedSpace)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::NeedSpace);
  frame.AddText("ui_need_space_text", 4);
  AddFigure(frame, "TextSpaceEnabled", "ui_need_space_free",
            static_cast<float>(DiskSpace::Query().available));
  // Rounded up to two decimals so that the figure does not understate the need: 12.341 becomes
  // 12.35. A negative size is shown as 1.
  AddFigure(frame, "TextSpaceNeeded", "ui_need_space_needed",
            mbNeeded < 0 ? 1 : std::ceil(mbNeeded * 100) / 100);
  frame.AddButton("ButtonOk", "ui_window_ok", Closing(SharedWindow::NeedSpace));
}

void ShowWindowsUpgradeVersion() {
  if (IsShown(SharedWindow::Upgrade)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Upgrade);
  frame.AddPicture("UI/Windows/upgrade");
  frame.AddText("ui_upgrade_text", 3);
  frame.AddButton("ButtonDownload", "ui_upgrade_download", DownloadUpgrade);
  frame.AddLink("ButtonLater", "ui_upgrade_later", PostponeUpgrade);
}

}  // namespace brinko::UIViewsController
