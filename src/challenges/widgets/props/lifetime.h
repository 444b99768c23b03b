#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// Fires once its object's animator has been in a state and left it, and then removes itself.
class AnimationTimer final : public Component {
 public:
  std::string waitForAnimationEnd;
  Event<> onAnimationEnd;

  void Update() override;

 private:
  bool started = false;
};

class AnimatorsHandler final : public Component {
 public:
  std::vector<Asset<AnimatorController>> animators;

  /// The first of that name, or absent.
  Asset<AnimatorController> GetAnimator(std::string_view name) const;
};

/// Enables its object's animator after a random wait, so that a crowd does not move in step.
class ActivateAnimatorOnRandomTime final : public Component {
 public:
  float min_wait_time = 0;
  float max_wait_time = 1;

  void Start() override;
};

/// Takes its object's animator back to its first state and values whenever it is enabled again.
class ResetAnimator final : public Component {
 public:
  void Start() override { animator = object->Get<Animator>(); }
  void OnEnable() override;

 private:
  Ref<Animator> animator;
};

/// Fires some time after its first frame.
class OnActiveEvents final : public Component {
 public:
  float delay = 0;
  Event<> onStartEvent;

  void Start() override;
};

/// Destroys its object on request, as soon as a source is silent.
class DestroyObject final : public Component {
 public:
  /// May be absent.
  Ref<AudioSource> audioSourceDependency;

  void CallToDestroy() { Run(DestroyWhenSilent()); }

 private:
  Task DestroyWhenSilent();
};

/// Destroys its object after that many seconds of being live.
class Lifetime final : public Component {
 public:
  static constexpr float kSplash = 1.1f;

  explicit Lifetime(float seconds) : secondsLeft(seconds) {}

  float secondsLeft;

  void Update() override;
};

}  // namespace brinko
