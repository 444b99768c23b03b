#pragma once

#include "shell/main_scene_link.h"

namespace brinko {

class BackgroundSound;
class CanvasGroup;
class HubsController;
class Image;
class Label;
class LanguageSwitch;
class ModeSelector;
class UICoinsIndicator;

/// Starts the main scene, and pauses and resumes the camera's view as windows cover it.
class UIController final : public CameraView {
 public:
  Ref<CanvasGroup> canvasGroupUIInterface;
  /// The groups of buttons, each with its pivot on the edge that it keeps to.
  Ref<Object> contButtonsTop;
  Ref<Object> contButtonsTopLeft;
  Ref<Object> contButtonsBottom;
  Ref<Object> contButtonsBottomLeft;
  Ref<Object> contButtonsBottomRight;
  Ref<Image> avatarBackground;
  Ref<Label> textNameChild;
  Ref<Label> textNameCourseLash;
  Ref<UICoinsIndicator> coinsIndicator;
  /// One of these two shows: the welcome while the camera gives no picture.
  Ref<Object> welcome;
  Ref<Object> scanHints;
  /// Absent unless the home is the browser of hubs.
  Ref<HubsController> hubsController;
  Ref<ModeSelector> modes;
  Ref<LanguageSwitch> languages;
  Ref<BackgroundSound> backgroundSound;

  void ShowUIInterface() override;
  void HideUIInterface() override;
  void ShowButtonsBottomInARView(bool shown) override;
  /// For the shelf and the menu, which hide the buttons too.
  void StopCameraMainTracking();
  void StopCameraTracking(bool onlyTracking, bool pauseTimePlayed) override;
  void RestartCameraTracking() override;
  void ChangeUIDataChildren() override;
  void ReviewFocusActivation() override;
  void ReviewLanguage() override;

  static bool HaveCameraPermision();
  void ReviewDevicePermissions();
  /// These two wait for a camera: there is no use in them without one.
  void ShowVisualReminderFirstTime() { firstReminderDue = true; }
  void ShowAdviceMsg() { Run(RunShowAdviceMsg()); }
  void OpenStore();

  void Wake() override;
  void Start() override { Run(Begin()); }
  void Update() override;

 private:
  Task Begin();
  void ResizeView();
  Task RequestCameraAccess();
  void ReviewPermissionAnswer();
  void InitTracker();
  Task RunShowAdviceMsg();
  /// Asks whether to send notifications once the downloads window, which asks first, has closed.
  Task AskForNotifications();

  /// The downloads window of the first visit, while it is open.
  Ref<Object> downloads;
  /// The camera was asked for, and has not been granted so far.
  bool cameraRefused = false;
  bool firstReminderDue = false;
};

}  // namespace brinko
