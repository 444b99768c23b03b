/*
 * Starts the main scene and keeps the camera, the tracker, the play timer and the reminders in
 * step as windows come and go. Begin prepares the interface, asks for the camera and opens the
 * first screen, then waits until the tracker is ready or the camera is refused. Both roads to a
 * permitted camera end in InitTracker. Afterwards the other flows pause the view with
 * StopCameraTracking and resume it with RestartCameraTracking.
 */
#include "screens/main/ui_controller.h"

#include "backend/review_logs.h"
#include "backend/sync_chain.h"
#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/palette.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "hubs/menu/hubs_controller.h"
#include "menus/parents/profiles/short_names.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/main/account_review.h"
#include "screens/main/background_sound.h"
#include "screens/main/language_switch.h"
#include "screens/main/main_scene.h"
#include "screens/main/mode_selector.h"
#include "shell/brinko_analytics.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/scene_flow.h"
#include "shell/ui_views_controller.h"
#include "shell/widgets/ui_coins_indicator.h"
#include "shell/widgets/ui_focus_animation.h"

namespace brinko {

void UIController::Wake() {
  // The permission can be granted in the device's settings while the app is away, so a refusal is
  // checked again on return.
  World::Current().paused.Connect(*this, [this](bool paused) {
    if (!paused && cameraRefused) ReviewPermissionAnswer();
  });
  SyncChain::Instance().childrenReplaced.Connect(*this, [this] { ChangeUIDataChildren(); });
  // The last visit may have ended behind a window.
  BrinkoReminderPlayTracking::Shared().observingUI = false;
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
  BrinkoInfo::ActiveTracker(true);
}

Task UIController::Begin() {
  // Comes first, since the mode decides what the later steps show, such as the shelf that
  // DisplayShelf opens.
  ModeSelector::RestoreSelectedMode();
  SceneFlow::Instance().challengeInitiated = false;
  BrinkoInfo::BeginProcessInMain();
  modes->EnableSwichtMode();
  modes->SetARBarButtons();
  ResizeView();
  ReviewLanguage();
  backgroundSound->ReviewSoundBackgroud();
  ChangeUIDataChildren();
  BrinkoScreenTimer::Play();
  ReviewDevicePermissions();

  // After the timer and the camera have started, since the shelf stops them.
  const bool firstVisit = Settings::GetInt(SettingKeys::FIRSTTIME_CONTENT_VIEW_1) == 0;
  const Asset<ObjectTemplate> content = Templates::Find(MainTemplates::kContentActivities);
  Ref<Object> contentWindow;
  if (firstVisit && content) {
    downloads = contentWindow = content->Instantiate();
  } else if (hubsController) {
    hubsController->EnabledHubUI(true);
  } else {
    MainSceneLink::Instance().shelf->DisplayShelf();
  }

  // A refusal has to end the wait too: without a camera InitTracker does not run, and the steps
  // below would never be reached.
  co_await Until([this] { return BrinkoInfo::Instance().trackerHasInitialized || cameraRefused; });
  if (HaveCameraPermision()) Run(AskForNotifications());
  // Written only after the wait, so a visit that ends before the camera is settled counts as the
  // first again.
  if (firstVisit) Settings::SetInt(SettingKeys::FIRSTTIME_CONTENT_VIEW_1, 1);
  // Still open over the view: the camera itself stops here, not just the tracker, while the play
  // timer runs on.
  if (contentWindow) StopCameraTracking(false, false);
  ReviewFocusActivation();
  BrinkoAnalytics::LogScreen("camera_mode");
  if (DataController::IsAParent()) co_await AccountReview::ReviewRoleCountry();
}

void UIController::Update() {
  const bool camera = MainSceneLink::Instance().hasCameraPicture;
  // The interface takes touches only while it is shown, so the welcome stays away under the shelf
  // and the menu, which hide it.
  welcome->SetActive(!camera && canvasGroupUIInterface->blocksTouches);
  scanHints->SetActive(camera && MainSceneLink::Instance().trackedTarget.empty());
  reminderTracking->SetEnabled(camera);
  // The flag is tested second, so a reminder asked for without a picture stays due until the
  // camera gives one.
  if (camera && std::exchange(firstReminderDue, false)) {
    reminderTracking->ShowVisualReminderFirstTime();
  }
}

void UIController::ResizeView() {
  const int width = static_cast<int>(object->Rect().Width());
  BrinkoInfo::SetWidthDevice(width);
  // The limits themselves belong to the smaller size: a width of 201 gives 1, 200 gives 0.8 and
  // 145 gives 0.7.
  const float scaler = width > 200 ? 1 : width > 145 ? 0.8f : 0.7f;
  MainSceneLink::Instance().scaler = scaler;
  for (const Ref<Object>& group : {contButtonsTop, contButtonsTopLeft, contButtonsBottom,
                                   contButtonsBottomLeft, contButtonsBottomRight}) {
    group->SetLocalScale(scaler);
  }
  UIViewsController::SafeAreaY(*contButtonsTop);
  UIViewsController::SafeAreaY(*contButtonsTopLeft);
}

// Asks the device each time and stores the answer in DataController, where ShelfFlow::Update looks
// before it plays a waiting intro.
bool UIController::HaveCameraPermision() {
  return DataController::Instance().haveCameraPermission =
             Device::Current().HasPermission(Permission::Camera);
}

void UIController::ReviewDevicePermissions() {
  if (HaveCameraPermision()) {
    InitTracker();
  } else {
    Run(RequestCameraAccess());
  }
}

Task UIController::RequestCameraAccess() {
  const WindowEvents& events = WindowEvents::Instance();
  if (!events.permissionGranted) UIViewsController::ShowWindowsPermission();
  // This only ends the wait; whether the camera may be used is then asked of the device. If the
  // flag was set earlier, no window shows and the wait ends at once.
  co_await Until([&events] { return events.permissionGranted; });
  ReviewPermissionAnswer();
}

void UIController::ReviewPermissionAnswer() {
  // The touch games need no camera, so a refusal leaves the scene as it is.
  cameraRefused = !HaveCameraPermision();
  if (cameraRefused) return;
  Run(AskForNotifications());
  InitTracker();
}

Task UIController::AskForNotifications() {
  // Nothing here clears the reference: it reads as empty once the window is destroyed, and from
  // the start on later visits.
  co_await Until([this] { return !downloads; });
  AccountReview::TryShowNotifications();
}

void UIController::InitTracker() {
  MainSceneLink& link = MainSceneLink::Instance();
  // With nobody listening, no tracker would report that it is ready, and Begin would go on
  // waiting.
  if (!link.trackerWanted.HasListeners()) BrinkoInfo::Instance().trackerHasInitialized = true;
  link.trackerWanted.Emit();
  BrinkoInfo::ActiveCamera(true);
  link.trackablesNeeded.Emit();
}

void UIController::ShowUIInterface() {
  canvasGroupUIInterface->SetShown(true);
}

void UIController::HideUIInterface() {
  canvasGroupUIInterface->SetShown(false);
}

void UIController::ShowButtonsBottomInARView(bool shown) {
  contButtonsBottomLeft->SetActive(shown);
  contButtonsBottomRight->SetActive(shown);
}

void UIController::StopCameraMainTracking() {
  StopCameraTracking(true, true);
  HideUIInterface();
}

// With onlyTracking the camera's picture stays and just the tracker stops. The menu and the shelf
// pass true for both, the parents' gate keeps the timer running, and the window of the first visit
// stops the camera but not the timer.
void UIController::StopCameraTracking(bool onlyTracking, bool pauseTimePlayed) {
  BrinkoReviewLogs::StopTimer();
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = false;
  BrinkoReminderPlayTracking::Shared().donePlayReminder = true;
  onlyTracking ? BrinkoInfo::ActiveTracker(false) : BrinkoInfo::ActiveCamera(false);
  if (pauseTimePlayed) BrinkoScreenTimer::Stop();
}

// Turns on both the camera and the tracker, so callers need not know which of them was stopped.
void UIController::RestartCameraTracking() {
  BrinkoReminderPlayTracking::Shared().beginPlayReminder = true;
  BrinkoReviewLogs::ResetCounterReviewInternet();
  BrinkoScreenTimer::Play();
  BrinkoInfo::ActiveCamera(true);
  BrinkoInfo::ActiveTracker(true);
}

void UIController::ChangeUIDataChildren() {
  if (DataController::IsAParent() && DataController::Instance().parent.childrens.empty()) {
    DataController::LoadUserData();
  }
  ChildrensController::GetChildPlaying();
  if (!ChildrensController::HasChildPlaying()) {
    LogFailure("<child> - Child playing NULL");
    // The name, coins and avatar shown before stay as they are.
    return;
  }
  const Children& child = ChildrensController::ChildPlaying();
  textNameChild->text = ShortNames::InCameraView(child.name, BrinkoInfo::IsTablet());
  coinsIndicator->ChangeDataCoinsChildren();
  // A colour that the palette does not know falls back to green.
  avatarBackground->color =
      Palette::GetBrinkoColorAvatar(child.color).value_or(Palette::green).color;
  const SchoolCourse* course = ChildrensController::CoursePlaying();
  textNameCourseLash->object->Parent()->SetActive(course != nullptr);
  if (course) textNameCourseLash->text = course->name;
}

// Points out one button at a time: the parents' section while its count is 0, then the activities
// while that count is 1 and theirs is 0. Other counts point out nothing.
void UIController::ReviewFocusActivation() {
  const int parentsSeen = Settings::GetInt(SettingKeys::FOCUS_B1PS);
  if (parentsSeen == 0) {
    focusButtonsParentsSection->Active();
  } else if (parentsSeen == 1 && Settings::GetInt(SettingKeys::FOCUS_B2WA) == 0) {
    focusButtonsWindowsActivities->Active();
  }
}

void UIController::ReviewLanguage() {
  languages->ReviewLanguage();
}

Task UIController::RunShowAdviceMsg() {
  co_await Seconds(2);
  // Whether there is a picture is read after the two seconds, so it fits the moment the bar
  // appears.
  UIViewsController::DisplayBarAdviceMsg(Texts::GetTextUI("ui_brinko_advice"),
                                         MainSceneLink::Instance().hasCameraPicture, true,
                                         UIViewsController::kUntilDismissed);
}

void UIController::OpenStore() {
  Templates::Find(kStoreTemplate)->Instantiate();
}

}  // namespace brinko
