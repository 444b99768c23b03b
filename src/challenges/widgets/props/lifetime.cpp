/*
 * Makes things happen at a chosen moment, by polling an animator or counting down in Update, by a
 * delayed callback, or by a waiting task. Some of the components remove themselves afterwards.
 */
#include "challenges/widgets/props/lifetime.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace brinko {

void AnimationTimer::Update() {
  const bool inState = object->Get<Animator>()->IsInState(waitForAnimationEnd);
  // The exchange stores this frame's answer and yields the last one, so the event fires on the
  // first frame outside the state, and not before it was entered.
  if (std::exchange(started, inState) && !inState) {
    onAnimationEnd.Emit();
    DestroyComponent();
  }
}

Asset<AnimatorController> AnimatorsHandler::GetAnimator(std::string_view name) const {
  const auto found =
      std::ranges::find(animators, name, [](const auto& each) { return each->name; });
  return found == animators.end() ? nullptr : *found;
}

void ActivateAnimatorOnRandomTime::Start() {
  After(Random::Range(min_wait_time, max_wait_time), [this] {
    object->Get<Animator>()->SetEnabled(true);
    DestroyComponent();
  });
}

void ResetAnimator::OnEnable() {
  // Empty until Start has run, so an enabling before that resets nothing.
  if (animator) animator->SetController(animator->Controller());
}

void OnActiveEvents::Start() {
  After(delay, [this] { onStartEvent.Emit(); });
}

Task DestroyObject::DestroyWhenSilent() {
  // A missing source counts as silent, so the object then goes without waiting for sound.
  co_await Until([this] { return !audioSourceDependency || !audioSourceDependency->IsPlaying(); });
  object->Destroy();
}

void Lifetime::Update() {
  secondsLeft -= Time::Delta();
  if (secondsLeft <= 0) object->Destroy();
}

}  // namespace brinko
