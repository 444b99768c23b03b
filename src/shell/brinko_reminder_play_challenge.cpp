/*
 * Speaks a reminder when a shared countdown runs out without play. The count and its flags sit in
 * Switches, where other code can change them, and Update acts on them once a frame. A held
 * pointer, or a changed attitude when the gyroscope is in use, restarts the count through ResetBy,
 * which then shuts that input out until CountTimeStandBy opens both again.
 */
#include "shell/brinko_reminder_play_challenge.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "shell/scene_flow.h"
#include "shell/speak.h"

namespace brinko {
namespace {

/// Seconds for which a touch or a movement is ignored after it has restarted the count.
constexpr int TIME_STANDBY = 3;

}  // namespace

void BrinkoReminderPlayChallenge::ResetCounterReminderPlay() {
  Switches& shared = Shared();
  // A refused restart leaves a halted count halted and a pending stop request in place.
  if (shared.dontResetUntilClose) return;
  shared.stopTimer = false;
  shared.timeLeft = shared.TIME_LAPSE;
  shared.reminderPlayChallengeStop = false;
}

void BrinkoReminderPlayChallenge::Start() {
  if (const auto gyroscope = Input::Gyroscope()) initAttitude = gyroscope->attitude;
  ResetCounterReminderPlay();
}

void BrinkoReminderPlayChallenge::Update() {
  Switches& shared = Shared();
  if (Input::PointerHeld() && !SceneFlow::Instance().challengeFinished) {
    ResetBy(enableResetByMouseDown);
  }
  // Kept as a flag because CountTimeStandBy looks just once a second and would miss a release that
  // lasts one frame.
  if (Input::PointerReleased()) buttonUp = true;
  if (shared.usingGyroscope) CheckMoveGyroscope();
  // Taking the request clears it, so the silence is carried out once, before this frame's time is
  // counted.
  if (std::exchange(shared.reminderPlayChallengeStop, false)) {
    StopSoundReminder();
    shared.stopTimer = true;
  }
  if (shared.stopTimer) return;

  shared.timeLeft -= Time::Delta();
  if (shared.timeLeft > 0) return;
  PlaySoundReminder();
  // Halted first: when the restart is refused, a line would start in every frame.
  shared.stopTimer = true;
  ResetCounterReminderPlay();
}

void BrinkoReminderPlayChallenge::ResetReminder() {
  StopSoundReminder();
  ResetCounterReminderPlay();
}

void BrinkoReminderPlayChallenge::PlaySoundReminder() {
  reminderClip = lines.Next();
  if (!reminderClip) return;
  const bool hasCompanion = speakCompanion && speakCompanion->IsLive();
  reminding = hasCompanion ? *speakCompanion : object->GetOrAdd<Speak>();
  reminding->PlayVoiceSeq(reminderClip);
}

void BrinkoReminderPlayChallenge::StopSoundReminder() {
  // The companion may have gone on to an instruction, which is not ours to cut off.
  if (reminding && reminding->CurrentVoice().Clip() == reminderClip) reminding->StopVoiceSeq();
  reminding = nullptr;
}

void BrinkoReminderPlayChallenge::CheckMoveGyroscope() {
  const auto gyroscope = Input::Gyroscope();
  if (!gyroscope || !enableResetByGyroscope || gyroscope->attitude == initAttitude) return;
  ResetBy(enableResetByGyroscope);
  // Later movement is measured from here. While the standby lasts this line is not reached, so a
  // pose changed meanwhile counts once it ends.
  initAttitude = gyroscope->attitude;
}

// Clears the caller's flag before anything else. A finger held down reports in every frame, and
// without this each frame would start another standby.
void BrinkoReminderPlayChallenge::ResetBy(bool& enabled) {
  if (!std::exchange(enabled, false)) return;
  Run(CountTimeStandBy());
  ResetReminder();
}

// A release after 1.4 seconds is noticed at the second check, restarts the count there and ends
// the standby. Without a release it lasts all three seconds.
Task BrinkoReminderPlayChallenge::CountTimeStandBy() {
  for (int second = 0; second < TIME_STANDBY; ++second) {
    co_await Seconds(1);
    if (std::exchange(buttonUp, false)) {
      ResetReminder();
      break;
    }
  }
  enableResetByMouseDown = enableResetByGyroscope = true;
}

}  // namespace brinko
