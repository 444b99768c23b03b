/*
 * Shows a visual reminder while no target is in view, and says a line each time the countdown runs
 * out. The static methods only set shared flags, and Update carries them out in the next frame.
 * There, donePlayReminder decides between counting down and keeping silent. A halted count starts
 * again through SetStop, reached by a pointer release, a begin request or a direct call.
 */
#include "shell/brinko_reminder_play_tracking.h"

#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "shell/scene_flow.h"
#include "shell/shared_windows.h"

namespace brinko {
namespace {

void Say(AudioSource& source, Asset<AudioClip> line) {
  source.clip = std::move(line);
  source.Play();
}

}  // namespace

void BrinkoReminderPlayTracking::ResetCounterReminderPlay() {
  const bool refused = SceneFlow::Instance().challengeInitiated ||
                       WindowEvents::Instance().displayedWindowsTimer || Shared().observingUI;
  if (!refused) SetStop();
}

// Restarts the count in full and lifts the halt, the stop request and the off state, without the
// checks that ResetCounterReminderPlay makes.
void BrinkoReminderPlayTracking::SetStop() {
  Switches& shared = Shared();
  shared.timeLeft = TIME_LAPSE;
  shared.stopTimer = shared.needStopReminder = shared.donePlayReminder = false;
}

void BrinkoReminderPlayTracking::StopReminderByObservingUI() {
  Shared().needStopReminder = Shared().observingUI = true;
}

void BrinkoReminderPlayTracking::ResetReminderByObservingUI() {
  Shared().needStopReminder = Shared().observingUI = false;
  Shared().beginPlayReminder = true;
}

void BrinkoReminderPlayTracking::Wake() {
  sound = object->Add<AudioSource>();
  // The first-time line has its own source, so a touch that stops the reminder in CountDown does
  // not cut it off.
  soundReady = object->Add<AudioSource>();
  sound->playOnWake = soundReady->playOnWake = false;
}

void BrinkoReminderPlayTracking::Update() {
  Switches& shared = Shared();
  // Asked in every frame without a target; ShowVisualReminder returns early while the object is
  // active, so the fill event goes out once per showing.
  if (!isTracking()) ShowVisualReminder();
  if (std::exchange(shared.beginPlayReminder, false)) {
    // Set before the restart is tried. If it is accepted, SetStop clears this again; if it is
    // refused, the reminder stays off. observingUI has to be cleared first, as it would itself
    // refuse the restart.
    shared.donePlayReminder = true;
    shared.observingUI = false;
    ResetCounterReminderPlay();
    ShowVisualReminder();
  }
  if (!shared.donePlayReminder) {
    CountDown();
  } else if (!shared.stopTimer) {
    // StopReminder sets stopTimer, so this branch runs once and not in every frame.
    StopReminder();
  }
}

void BrinkoReminderPlayTracking::CountDown() {
  Switches& shared = Shared();
  // Looked at before the halt below, so a release can bring a halted count back. The sound stops
  // even if the restart is refused.
  if (Input::PointerReleased()) {
    sound->Stop();
    ResetCounterReminderPlay();
  }
  if (shared.needStopReminder) StopReminder();
  if (shared.stopTimer) return;

  shared.timeLeft -= Time::Delta();
  if (shared.timeLeft <= 0) {
    ShowVisualReminder();
    PlaySoundReminder();
    // Starts the next lapse at once, so the line repeats every 50 seconds until something halts
    // it.
    shared.timeLeft = TIME_LAPSE;
  }
  if (isTracking()) {
    shared.timeLeft = TIME_LAPSE;
    // The request was already read above, so the halt comes with the next frame's CountDown.
    shared.needStopReminder = true;
  }
}

void BrinkoReminderPlayTracking::StopReminder() {
  sound->Stop();
  Shared().stopTimer = true;
  Shared().needStopReminder = false;
}

void BrinkoReminderPlayTracking::PlaySoundReminder() {
  Say(*sound, AppModes::InStandardARMode() ? lines.Next() : lines.NextGeneral());
}

void BrinkoReminderPlayTracking::ShowVisualReminderFirstTime() {
  // The flag is used up even when a target is already in view, and the line is then not said on a
  // later call.
  if (!std::exchange(BrinkoInfo::Instance().openedCameraFistTime, false) || isTracking()) return;
  if (AppModes::InStandardARMode()) Say(*soundReady, lines.Named("Find_A_Cube_With_Camera"));
  ShowVisualReminder();
}

void BrinkoReminderPlayTracking::ShowVisualReminder() {
  if (!visualReminder || visualReminder->IsActiveSelf()) return;
  fillVisualReminder.Emit();
  visualReminder->SetActive(true);
  if (!maskVisualReminder) return;
  Animator& mask = *maskVisualReminder->Get<Animator>();
  mask.SetBool("touch_correct", true);
  mask.speed = 0.3f;
}

void BrinkoReminderPlayTracking::HideVisualReminder() {
  if (visualReminder) visualReminder->SetActive(false);
}

}  // namespace brinko
