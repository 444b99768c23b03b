#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "shell/reminder_lines.h"

namespace brinko {

class Speak;

/// Calls the child back to a challenge after a time without a touch. Add it to any object, or
/// instantiate "Prefabs/Challenges/BrinkoReminderChallenge".
class BrinkoReminderPlayChallenge final : public Component {
 public:
  static constexpr float kDefaultLapse = 60;

  /// What any script may set without holding the reminder. It outlives the challenge.
  struct Switches final : Service {
    float TIME_LAPSE = kDefaultLapse;
    float timeLeft = kDefaultLapse;
    bool stopTimer = false;
    /// A request: fall silent and halt until the next restart.
    bool reminderPlayChallengeStop = false;
    /// Nothing restarts the count.
    bool dontResetUntilClose = false;
    /// Moving the device counts as playing.
    bool usingGyroscope = false;
  };

  static Switches& Shared() { return World::Get<Switches>(); }
  static void ResetCounterReminderPlay();

  /// Without a companion, the lines are only heard.
  void SetSpeakCompanionInChallenge(Ref<Speak> speaker) { speakCompanion = speaker; }
  /// Falls silent and restarts the count.
  void ResetReminder();
  void PlaySoundReminder();
  void StopSoundReminder();

  void Start() override;
  void Update() override;

 private:
  void CheckMoveGyroscope();
  void ResetBy(bool& enabled);
  Task CountTimeStandBy();

  ReminderLines lines{ReminderLines::Topic::Challenge};
  Ref<Speak> speakCompanion;
  /// Who was given the last reminder, until it is silenced.
  Ref<Speak> reminding;
  Asset<AudioClip> reminderClip;
  bool enableResetByMouseDown = true;
  bool enableResetByGyroscope = true;
  bool buttonUp = false;
  Quat initAttitude = kNoRotation;
};

}  // namespace brinko
