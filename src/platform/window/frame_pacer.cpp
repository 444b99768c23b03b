/*
 * Counts the frames that have come due and moves the next due time on by whole frames, so lateness
 * in one call does not shift the later ones.
 */
#include "platform/window/frame_pacer.h"

#include "platform/scene/time.h"

namespace brinko {

int FramePacer::TakeDueFrames(Clock::time_point now) {
  constexpr auto kFrame = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  if (now < next) return 0;
  const auto due = (now - next) / kFrame + 1;
  // Covers the frames that the cap drops too: when ten are due, 6 are returned and the other four
  // are not made up.
  next += due * kFrame;
  return std::min<int64_t>(due, kMostFramesAtOnce);
}

}  // namespace brinko
