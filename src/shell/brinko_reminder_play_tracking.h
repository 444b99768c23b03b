#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/world.h"
#include "shell/reminder_lines.h"

namespace brinko {

class AudioSource;

/// In the main scene, shows what to point the camera at, and says so after a time with no target.
class BrinkoReminderPlayTracking final : public Component {
 public:
  static constexpr float TIME_LAPSE = 50;

  /// What any script may set without holding the reminder. It outlives the scene.
  struct Switches final : Service {
    float timeLeft = TIME_LAPSE;
    bool stopTimer = false;
    /// A request: start again.
    bool beginPlayReminder = false;
    /// The reminder is off.
    bool donePlayReminder = false;
    /// A request: fall silent and halt until the next restart.
    bool needStopReminder = false;
    /// A window covers the camera's view, so nothing restarts the count.
    bool observingUI = false;
  };

  static Switches& Shared() { return World::Get<Switches>(); }
  /// Refused during a challenge, behind a window, and once the run has had a break.
  static void ResetCounterReminderPlay();
  static void SetStop();
  static void StopReminderByObservingUI();
  static void ResetReminderByObservingUI();

  /// Active while it shows. It and its mask, which has an animator, may be absent.
  Ref<Object> visualReminder;
  Ref<Object> maskVisualReminder;
  /// Just before the visual reminder shows: time to fill it for the product in use.
  Event<> fillVisualReminder;
  /// Whether a target is in view.
  std::function<bool()> isTracking = [] { return false; };

  void ShowVisualReminder();
  void HideVisualReminder();
  /// Also says what to look for, if the camera's view is open for the first time.
  void ShowVisualReminderFirstTime();
  void PlaySoundReminder();
  void StopReminder();

  void Wake() override;
  void Update() override;

 private:
  void CountDown();

  ReminderLines lines{ReminderLines::Topic::Tracking};
  Ref<AudioSource> sound;
  Ref<AudioSource> soundReady;
};

}  // namespace brinko
