#pragma once

#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {

class Sprite;

/// A burst of spinning pictures that fly out from a point of a canvas, until the next burst.
class UISimpleParticlesGenerator final : public Component {
 public:
  Asset<Sprite> particleSprite;
  int emission = 16;
  std::vector<Color> colors{kWhite};
  /// Canvas units a second along each of a particle's two axes.
  float startingSpeed = 90;
  /// A particle's side, in canvas units.
  float startingScale = 10;
  /// Degrees a second.
  float startingRotationSpeed = 180;

  void Emit();
  void DestroyPreviousParticles();

  void Update() override;

 private:
  std::vector<Ref<Object>> particleInstances;
};

}  // namespace brinko
