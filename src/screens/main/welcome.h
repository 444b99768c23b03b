#pragma once

#include "platform/scene/object.h"

namespace brinko {

class Animator;
class Speak;

/// Fills the main scene while the camera gives no picture: the companion waves, and invites the
/// child to the games. The invitation is said on each arrival in the scene, once nothing covers the
/// companion any more (the loader, a question, the downloads), so that a child who cannot read
/// hears it while looking at the green button.
class Welcome final : public Component {
 public:
  static Welcome& AddTo(Object& parent);

  /// Seconds from one wave to the next, and from a greeting to the wave after it, for a companion
  /// that does not blink.
  static constexpr float kWaveEvery = 9;

  void Start() override;
  void Update() override;

  /// Whether the companion is on the screen with nothing over it.
  bool InView() const;
  bool HasGreeted() const { return greeted; }
  /// Frames from one wave to the next: one lap of its blink, which then meets each wave at the same
  /// point of its own rhythm, so that every wave and the idle after it look the same, and are shown
  /// again as they were drawn the first time.
  int WaveEvery() const { return waveEvery; }
  const Ref<Animator>& CompanionAnimator() const { return animator; }

 private:
  void Greet();
  void Wave();

  Ref<Animator> animator;
  Ref<Speak> speak;
  Ref<Object> view;
  int waveEvery = RoundToInt(kWaveEvery * 60);
  /// Frames until the next wave, and since the last.
  int untilWave = 0;
  int sinceWave = 0;
  /// How long the companion has been in view without a break.
  float inView = 0;
  bool greeted = false;
};

}  // namespace brinko
