#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/animator.h"

namespace brinko {

/// Runs callbacks at chosen seconds of one state, once for each entry. Its owner calls `Update`.
class AnimationStateEvents final {
 public:
  AnimationStateEvents(Ref<Animator> animator, std::string state)
      : animator(animator), state(std::move(state)) {}

  void AddEvent(float seconds, std::function<void()> callback) {
    events.emplace_back(seconds, std::move(callback));
  }

  void Update() {
    const StateInfo info = animator->CurrentState();
    if (!info.IsName(state)) return;
    const float now = info.normalizedTime * info.length;
    for (const auto& [seconds, callback] : events) {
      if (lastTime < seconds && seconds <= now) callback();
    }
    lastTime = now;
  }

 private:
  Ref<Animator> animator;
  std::string state;
  float lastTime = 0;
  std::vector<std::pair<float, std::function<void()>>> events;
};

}  // namespace brinko
