/*
 * Keeps the run's shared state, and handles connection checks, screen measurements and the AR
 * camera's lights and switches. Settings are read once, when the service is constructed. Camera
 * and tracker switching is only announced through signals; a tracker request waits in a field
 * until BeginFrame finds the tracker ready.
 */
#include "core/brinko_info.h"

#include "core/hosts.h"
#include "core/setting_keys.h"
#include "core/shell_signals.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

constexpr char kArCamera[] = "ARCamera";

void SayCheckingConnection() {
  ShellSignals::Instance().progressMessage.Emit("SYN_NORMAL", 3);
}

}  // namespace

// Each number has one special value: sound is off only at 2, sight words are on only at 1, and the
// camera is the front one only at 2.
BrinkoInfo::BrinkoInfo()
    : USER_TYPE_APP(Settings::GetString(SettingKeys::USER_TYPE)),
      SOUND_BACKGROUND_APP(Settings::GetInt(SettingKeys::SOUND_BACKGROUND) != 2),
      SIGHT_WORD_APP(Settings::GetInt(SettingKeys::SIGHT_WORD) == 1),
      CAMERA_MODE_APP(Settings::GetInt(SettingKeys::CAMERA_MODE) == 2 ? "FRONT" : "BACK"),
      screenWidth(Screen::SizeInUnits().x),
      screenHeight(Screen::SizeInUnits().y) {
  if (USER_TYPE_APP != "PARENT" && USER_TYPE_APP != "SCHOOL") USER_TYPE_APP.clear();
  // A break does not outlive the run it began in.
  Settings::SetInt(SettingKeys::IN_BREAK_TIME, 0);
}

void BrinkoInfo::SetUserType(std::string_view type) {
  Instance().USER_TYPE_APP = type;
  Settings::SetString(SettingKeys::USER_TYPE, type);
}

void BrinkoInfo::ReviewSizeScreen() {
  const Ref<Object> canvas = FindObject("CanvasUI");
  const Vec2 size = canvas ? canvas->Rect().Size() : Screen::SizeInUnits();
  Instance().screenWidth = size.x;
  Instance().screenHeight = size.y;
}

float BrinkoInfo::GetSizeByDpi(float size) {
  // Each density class has the factor of its highest density, over the baseline's.
  constexpr float kBaselineDpi = 160;
  // At 200 dpi the 240 class applies, so a size of 10 becomes 15. Above 480 the factor is 4.
  for (const float highest : {120, 160, 240, 320, 480}) {
    if (Screen::Dpi() <= highest) return size * highest / kBaselineDpi;
  }
  return size * 4;
}

bool BrinkoInfo::CheckInternetFast(bool loader, bool setMessage) {
  if (setMessage) SayCheckingConnection();
  // Only the failure is recorded here. Being online does not prove that a server can be reached,
  // so haveInternet becomes true only after a request succeeds.
  if (!Http::IsOnline()) return Instance().haveInternet = false;
  if (loader) ShellSignals::Instance().loadingWindow.Emit(true);
  return true;
}

Async<bool> BrinkoInfo::CheckInternetConnection(bool loader) {
  if (!CheckInternetFast(loader, true)) co_return false;
  // Unscaled, so that pausing or slowing the game does not distort the measured wait.
  const double started = Time::UnscaledNow();
  const HttpResponse response =
      co_await Http::Send({.url = Hosts::Probe(), .totalSeconds = TIME_LIMIT_CONNECTION});
  if (!response.Ok()) LogWarning("No connection: {}", response.Describe());
  if (!response.Ok() && loader) {
    // A window that only flashed up would look like a fault.
    const bool timedOut = Time::UnscaledNow() - started >= TIME_LIMIT_CONNECTION;
    // A failure after 0.2 seconds keeps the window up for one more second; one that used up the
    // whole 6 closes it at once.
    if (!timedOut) co_await UnscaledSeconds(1);
    ShellSignals::Instance().loadingWindow.Emit(false);
  }
  co_return Instance().haveInternet = response.Ok();
}

void BrinkoInfo::BeginProcessInMain() {
  if (Scenes::Current() != "Main") return;
  ReviewSizeScreen();
  BrinkoInfo& info = Instance();
  info.changeStatusCamera = false;
  const Ref<Object> camera = FindObject(kArCamera);
  if (!camera) return;
  // Taken by position, so the order of the camera's children matters: background first, lights
  // second.
  info.spaceBackground = camera->Child(0);
  info.generalLights = camera->Child(1);
  info.spaceBackground->SetActive(false);
}

void BrinkoInfo::ActiveCamera(bool on) {
  if (!FindObject(kArCamera)) return;
  ActiveLightsInCamera(on);
  Instance().cameraSwitched.Emit(on);
}

void BrinkoInfo::ActiveLightsInCamera(bool on) {
  const Ref<Object> camera = FindObject(kArCamera);
  // Looked up by name, so it works even before BeginProcessInMain has filled generalLights.
  if (const Ref<Object> lights = camera ? camera->Find("Lights") : nullptr) lights->SetActive(on);
}

void BrinkoInfo::BeginFrame() {
  if (requestedTrackerState && trackerHasInitialized) {
    // The request is cleared before the signal goes out, so a listener that asks for another
    // switch has it kept for the next frame. Of several requests made before the tracker is ready,
    // the last one counts.
    trackerSwitched.Emit(*std::exchange(requestedTrackerState, std::nullopt));
  }
}

}  // namespace brinko
