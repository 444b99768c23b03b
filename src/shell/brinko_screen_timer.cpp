/*
 * Counts each child's seconds with a detached task that ticks once a second, and keeps the count
 * in settings under the child's id. A scene load picks the child through FollowChildPlaying, and
 * then Play decides whether to count. SetCount changes the count in memory only, and Store writes
 * it if it has changed.
 */
#include "shell/brinko_screen_timer.h"

#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "shell/shared_windows.h"

namespace brinko {
namespace {

/// Each store rewrites the settings file, so a running count is stored only this often.
constexpr int kStoreInterval = 15;

bool IsCounted(const std::string& scene) {
  return !scene.empty() && scene != "Intro" && scene != "Login" && scene != "Synchronization";
}

}  // namespace

BrinkoScreenTimer::BrinkoScreenTimer() {
  Scenes::Loaded().Connect(*this, [this](const std::string&) {
    FollowChildPlaying();
    Play();
  });
  // The running count may be up to 14 seconds ahead of the settings, and these two handlers save
  // that rest.
  World::Current().quitting.Connect([this] { Store(); });
  World::Current().paused.Connect([this](bool) { Store(); });
}

void BrinkoScreenTimer::LoadChildTimes() {
  if (DataController::IsSignedIn()) ChildrensController::GetChildPlaying();
  Instance().FollowChildPlaying();
}

void BrinkoScreenTimer::FollowChildPlaying() {
  // Must come before childId changes, since the key is built from it; otherwise one child's
  // seconds would be written to the next child's count.
  Store();
  childId = ChildrensController::HasChildPlaying() ? ChildrensController::ChildPlaying().id : "";
  savedTime = childId.empty() ? 0 : Settings::GetInt(PlayerPrefChildId());
  unstored = false;
  screenTimeLimit = StoredLimit();
}

void BrinkoScreenTimer::Play() {
  // Stops the old task first, so two never count together, and stores its seconds even if the
  // checks below refuse a new one.
  Stop();
  BrinkoScreenTimer& timer = Instance();
  const bool switchedOff = Settings::GetInt(SettingKeys::BREAK_TIME_ACTIVED) == 2;
  if (timer.childId.empty() || switchedOff || !IsCounted(Scenes::Current())) return;
  if (UIViewsController::IsShown(SharedWindow::BreakTime)) return;
  timer.FollowChildPlaying();
  timer.countdown = RunDetached(timer.Countdown());
}

void BrinkoScreenTimer::Stop() {
  Instance().countdown.Stop();
  Instance().Store();
}

void BrinkoScreenTimer::ChangeScreenTimeLimit(int minutes) {
  // 30 minutes are stored as 1800. Zero reads back as unset, which gives the default of 2700
  // seconds. Reset must follow, as it reads this value.
  Settings::SetInt(SettingKeys::SCREEN_TIME_LIMIT, minutes * 60);
  Reset();
  Instance().SetCount(0);
  Instance().Store();
}

int BrinkoScreenTimer::StoredLimit() {
  const int stored = Settings::GetInt(SettingKeys::SCREEN_TIME_LIMIT);
  return stored != 0 ? stored : kDefaultLimit;
}

// With a limit of 2700 the count stays at 2700, and the loop checks each second whether the main
// scene is showing.
Task BrinkoScreenTimer::Countdown() {
  for (;;) {
    co_await Seconds(1);
    if (savedTime < screenTimeLimit) {
      SetCount(savedTime + 1);
      if (savedTime % kStoreInterval == 0) Store();
    } else if (Scenes::Current() == "Main") {
      // Cleared and stored before the window opens, so quitting during the break does not bring
      // back a full count.
      SetCount(0);
      Store();
      UIViewsController::DisplayWindowsTimerToPlay();
      co_return;
    }
  }
}

std::string BrinkoScreenTimer::PlayerPrefChildId() const {
  return SettingKeys::SCREEN_TIME + childId;
}

void BrinkoScreenTimer::SetCount(int seconds) {
  savedTime = seconds;
  // Without a child the key would have no id, so such a count is never marked for storing.
  unstored = !childId.empty();
}

void BrinkoScreenTimer::Store() {
  if (std::exchange(unstored, false)) Settings::SetInt(PlayerPrefChildId(), savedTime);
}

}  // namespace brinko
