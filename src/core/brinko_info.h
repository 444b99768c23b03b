#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {

/// Why the parents' gate was opened.
enum class ACCESS_WINDOWS_MODE { Menu, PlayMore };

/// The settings as read at start, what this run has been through, and the device services.
class BrinkoInfo final : public Service {
 public:
  static constexpr float TIME_LIMIT_CONNECTION = 6;

  BrinkoInfo();
  static BrinkoInfo& Instance() { return World::Get<BrinkoInfo>(); }

  /// "PARENT", "SCHOOL" or empty.
  std::string USER_TYPE_APP;
  bool SOUND_BACKGROUND_APP = true;
  bool SIGHT_WORD_APP = false;
  bool IN_BREAK_TIME_APP = false;
  /// "FRONT" or "BACK".
  std::string CAMERA_MODE_APP;

  /// The shelf has not been opened yet since signing in or synchronising.
  bool firstTimeOpenApp = false;
  /// Something is being painted behind the opening scenes, as at the first start after an install,
  /// which they leave time for.
  bool paintingAsTheAppOpens = false;
  /// The main scene is being entered from a challenge.
  bool fromChallenge = false;
  /// The first reminder of how to use the camera is still due.
  bool openedCameraFistTime = true;
  /// The parents asked for a synchronisation.
  bool haveSyncro = false;
  bool langChanged = false;
  ACCESS_WINDOWS_MODE accessWindowsMode = ACCESS_WINDOWS_MODE::Menu;

  /// Sets the kind of account and stores it.
  static void SetUserType(std::string_view type);

  /// The size of the UI canvas in canvas units; that of the screen until one is measured.
  float screenWidth = 0;
  float screenHeight = 0;
  /// Measures "CanvasUI".
  static void ReviewSizeScreen();
  static void SetWidthDevice(float width) { Instance().screenWidth = width; }
  static bool IsTablet() { return Instance().screenWidth > 230; }
  static bool IsTablet(float width) { return width > 250; }
  static float GetSizeByDpi(float size);

  /// The result of the last check.
  bool haveInternet = false;
  /// Asks the device, without a request. `loader` shows the loading window when there is a network.
  static bool CheckInternetFast(bool loader = false, bool setMessage = false);
  /// Makes a request. After a success the loading window stays up for the caller's own request.
  static Async<bool> CheckInternetConnection(bool loader = false);

  /// The first two children of "ARCamera", once the main scene has begun.
  Ref<Object> spaceBackground;
  Ref<Object> generalLights;
  bool changeStatusCamera = false;
  static void BeginProcessInMain();

  /// These do nothing in a scene without "ARCamera".
  static void ActiveCamera(bool on);
  static void ActiveLightsInCamera(bool on);
  /// Takes effect in the first frame in which the tracker has initialised.
  static void ActiveTracker(bool on) { Instance().requestedTrackerState = on; }
  /// Set by the tracker; cleared on every change of scene through the loader.
  bool trackerHasInitialized = false;
  /// The AR layer connects to these to do the switching.
  Signal<bool> cameraSwitched;
  Signal<bool> trackerSwitched;

  void BeginFrame() override;

 private:
  std::optional<bool> requestedTrackerState;
};

}  // namespace brinko
