#pragma once

#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko {
class Sprite;
}  // namespace brinko

namespace brinko::social {

/// Bounces a little character: now and then as it stands, and on and on as it walks.
class UILittleCharacterAnimations final : public Component {
 public:
  float minDelayToJump = 1.5f;
  float maxDelayToJump = 4;
  /// In design units.
  float jumpingDistance = 4;
  float scaleMultiplier = 1.08f;

  void Start() override;
  void AnimateMove();
  void AnimateSporadicJump();

 private:
  Task Jump(float rise, float fall, bool rests);

  Vec3 basePosition{0};
  Vec3 baseScale{1};
  TaskHandle jumpAnimation;
  bool started = false;
};

/// A burst of stars with fading trails that fly out from the emitter.
class UIStarParticlesGenerator final : public Component {
 public:
  int emission = 10;
  std::vector<Color> colors;
  Asset<Sprite> star;

  /// The star's picture, which the scene holds, hidden, from then on: the first burst shows at
  /// once.
  void SetStar(Asset<Sprite> picture);
  /// Design units a frame at full speed, and degrees a second.
  float speed = 2.2f;
  float startingRotationSpeed = 180;
  float startingInterpolation = 0.2f;

  void Emit();
  void Update() override;
  /// The stars of the last burst.
  std::vector<Ref<Object>> particles;

 private:
  float interpolator = 1;
  float curve = 1;
  float trailRemaining = 0;
};

}  // namespace brinko::social
