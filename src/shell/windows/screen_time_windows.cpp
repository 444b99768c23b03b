/*
 * Shows the break window when play time is up, and the window where a parent sets the limit.
 * Opening the break window in the main scene pauses the reminder and the tracker, and
 * HideWindowsTimerToPlay is the counterpart that resumes tracking and restarts the screen timer.
 * The limit is typed in minutes and reviewed both on each change and on saving.
 */
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "platform/base/strings.h"
#include "platform/scene/tween.h"
#include "platform/ui/input_field.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/brinko_screen_timer.h"
#include "shell/companion_lines.h"
#include "shell/speak.h"
#include "shell/view_helpers.h"
#include "shell/windows/window_frame.h"

namespace brinko::UIViewsController {
namespace {

// Both ends are allowed: 11 and 45 turn the field green, 10 and 46 turn it red.
constexpr int kFewestMinutes = 11;
constexpr int kMostMinutes = 45;

/// Colours the field, and gives its minutes when they are allowed.
std::optional<int> ReviewTime(InputField& field) {
  const std::optional<int> minutes = ParseInt(field.GetText());
  // Text that gives no number is treated as unfinished, so it is grey and not red.
  if (!minutes) {
    SetGreyInputfield(*field.object);
  } else if (*minutes < kFewestMinutes || *minutes > kMostMinutes) {
    SetRedInputfield(*field.object);
  } else {
    SetGreenInputfield(*field.object);
    return minutes;
  }
  return std::nullopt;
}

void ShakeWindows(Ref<Object> panel) {
  Tween::Value(panel, 0.0f, 1.0f, 0.9f,
               [panel](float t) { panel->SetLocalEuler({0, 0, 5 * (1 - t) * std::sin(25 * t)}); });
}

}  // namespace

void DisplayWindowsTimerToPlay() {
  if (IsShown(SharedWindow::BreakTime)) return;
  WindowEvents::Instance().displayedWindowsTimer = true;
  WindowFrame frame = WindowFrame::Open(SharedWindow::BreakTime);
  frame.AddPicture("UI/Windows/break", 76);
  frame.AddText("ui_break_text", 3, {.size = 10.5f});
  // The button only emits the request and leaves the window open; closing it is the work of
  // HideWindowsTimerToPlay.
  frame.AddButton(
      "ButtonPlayMore", "ui_break_play_more",
      [] { WindowEvents::Instance().playMoreRequested.Emit(); }, theme::kPurple);
  frame.AddText("ui_break_note", 1, theme::kNote);
  ShakeWindows(frame.Panel());
  frame.Root().Add<Speak>().PlayVoiceSeq(
      LoadSpokenLine("Companion/Windows Message/companion_ohh_break_time_windows"));
  if (DataController::InMainARScene()) {
    BrinkoReminderPlayTracking::Shared().needStopReminder = true;
    BrinkoInfo::ActiveTracker(false);
  }
}

void HideWindowsTimerToPlay() {
  Hide(SharedWindow::BreakTime);
  // The tracker belongs to the main scene, but the timer below restarts in any scene.
  if (DataController::InMainARScene()) BrinkoInfo::ActiveTracker(true);
  BrinkoReminderPlayTracking::Shared().observingUI = false;
  BrinkoScreenTimer::Play();
}

void ShowWindowsSetTimerToPlay() {
  if (IsShown(SharedWindow::TimerToPlay)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::TimerToPlay);
  frame.AddText("ui_time_limit_text", 4);
  const Ref<InputField> field =
      frame.AddField("InputTime", "ui_time_limit_minutes", ContentType::Integer);
  field->characterLimit = 3;
  // The stored limit is in seconds, so 1800 shows as 30, while ChangeScreenTimeLimit below is
  // given minutes.
  field->SetText(std::to_string(BrinkoScreenTimer::StoredLimit() / 60));
  field->onValueChanged.Connect([field](const Text&) { ReviewTime(*field); });
  frame.AddButton("ButtonSave", "ui_window_save", [field] {
    // The value is reviewed again here, so a touch on save with a bad number leaves the window
    // open and the limit unchanged.
    if (const std::optional<int> minutes = ReviewTime(*field)) {
      BrinkoScreenTimer::ChangeScreenTimeLimit(*minutes);
      Hide(SharedWindow::TimerToPlay);
    }
  });
  frame.AddClose(Closing(SharedWindow::TimerToPlay));
}

}  // namespace brinko::UIViewsController
