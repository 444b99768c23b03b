#pragma once

#include <chrono>

namespace brinko {

/// Says how many logic frames are due, so that logic keeps its rate whatever the display does.
class FramePacer final {
 public:
  using Clock = std::chrono::steady_clock;

  /// After a longer stall the lost time is dropped: the game must not leap ahead of the child.
  static constexpr int kMostFramesAtOnce = 6;

  explicit FramePacer(Clock::time_point now) : next(now) {}

  int TakeDueFrames(Clock::time_point now);
  Clock::time_point NextDue() const { return next; }

 private:
  Clock::time_point next;
};

}  // namespace brinko
