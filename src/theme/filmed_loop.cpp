/*
 * Records one pass of an animator state as still pictures, then each frame shows either the still
 * that fits the animator's time or the live stage.
 */
#include "theme/filmed_loop.h"

#include <cmath>

#include "platform/animation/animator.h"

namespace brinko::theme {

void FilmedLoop::Film() {
  if (!pictures.empty()) return;
  // From the start, with the layers that play all the time in step with the state.
  animator->SetController(animator->Controller());
  animator->Play(state);
  animator->Advance(0);
  const StateInfo played = animator->CurrentState();
  // With no such state, or one without length, no pictures are made and the figure stays live.
  if (!played.IsName(state) || played.length <= 0) return;
  const int count = std::max(1, RoundToInt(played.length * picturesPerSecond));
  for (int picture = 0; picture < count; ++picture) {
    // Steps by an equal share of the loop, not by the picture rate, so the last picture runs on
    // into the first: 1.3 s at 8 a second gives 10 pictures, 0.13 s apart.
    if (picture > 0) animator->Advance(played.length / count);
    pictures.push_back(view->Film());
  }
  animator->SetController(animator->Controller());
}

void FilmedLoop::LateUpdate() {
  const bool looping = !pictures.empty() && animator->IsInState(state) &&
                       !animator->IsInTransition() && !(busy && busy());
  if (!looping) {
    view->ShowStage();
    return;
  }
  const float time = animator->CurrentState().normalizedTime;
  const int count = static_cast<int>(pictures.size());
  // Only the fraction of the time counts, as whole plays add up: 2.3 with 20 pictures shows number
  // 6.
  const int picture = static_cast<int>((time - std::floor(time)) * static_cast<float>(count));
  view->ShowStill(pictures[static_cast<size_t>(std::min(picture, count - 1))]);
}

}  // namespace brinko::theme
