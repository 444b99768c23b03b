#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

/// Counts the seconds that the playing child spends in the app, and at the limit opens the break
/// window, in the main scene only. Every scene load starts or stops it. Until a child is known,
/// nothing is counted.
class BrinkoScreenTimer final : public Service, public Referable {
 public:
  static constexpr int kDefaultLimit = 45 * 60;

  BrinkoScreenTimer();
  static BrinkoScreenTimer& Instance() { return World::Get<BrinkoScreenTimer>(); }

  /// Has the playing child chosen anew, and counts for that child from now on.
  static void LoadChildTimes();
  /// Does nothing during a break, or when the parent has switched breaks off.
  static void Play();
  static void Stop();
  /// Reads the limit again.
  static void Reset() { Instance().screenTimeLimit = StoredLimit(); }
  /// Also starts the child's count from zero.
  static void ChangeScreenTimeLimit(int minutes);

  /// In seconds.
  static int StoredLimit();
  static int CountedSeconds() { return Instance().savedTime; }
  static bool IsCounting() { return Instance().countdown.IsRunning(); }

 private:
  void FollowChildPlaying();
  Task Countdown();
  std::string PlayerPrefChildId() const;
  void SetCount(int seconds);
  void Store();

  /// Empty until a child is known.
  std::string childId;
  int screenTimeLimit = kDefaultLimit;
  int savedTime = 0;
  bool unstored = false;
  TaskHandle countdown;
};

}  // namespace brinko
