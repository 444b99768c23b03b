/*
 * Runs changes over time as tasks that hand a step function a share growing to 1. `OverTime` adds
 * up the frame shares, and `RunInstead` keeps one such task to a handle.
 */
#include "challenges/widgets/helpers/lerp_utils.h"

#include "platform/scene/time.h"

namespace brinko {

float LerpUtils::Lerp(float t, LERP_TYPE type) {
  switch (type) {
    case LERP_TYPE::EASE_IN:
      return EaseIn(t);
    case LERP_TYPE::EASE_OUT:
      return EaseOut(t);
    case LERP_TYPE::EXPONENTIAL:
      return Exponential(t);
    case LERP_TYPE::SMOOTHSTEP:
      return Smoothstep(t);
    case LERP_TYPE::SMOOTHERSEP:
      return Smootherstep(t);
    default:
      return t;
  }
}

float FrameShare(float seconds) {
  return seconds > 0 ? Time::Delta() / seconds : 1;
}

Task OverTime(float seconds, std::function<void(float)> step) {
  for (float share = 0; share < 1;) {
    // The cap makes the last share exactly 1: frame shares of 0.4 give 0.4, 0.8 and 1.
    share = std::min(share + FrameShare(seconds), 1.0f);
    step(share);
    co_await NextFrame();
  }
}

void RunInstead(Component& owner, TaskHandle& handle, Task task) {
  handle.Stop();
  handle = owner.Run(std::move(task));
}

}  // namespace brinko
