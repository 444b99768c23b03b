#pragma once

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"
#include "theme/place.h"

namespace brinko {

class Image;
class Sprite;

/// The reward for a right answer: a ring of pictures that flies outwards and fades.
class UIParticleSystemFX final : public Component {
 public:
  Asset<Sprite> particleSprite;
  bool startOnAwake = false;
  bool destroyOnComplete = true;
  int amount = 20;
  /// How far out the particles fly, as a share of the canvas's width; 0 for far past its edges.
  float reach = 0;
  /// The particles take them in turn.
  std::vector<Color> colors{kWhite};

  void Play();

  void Start() override;

 private:
  void MakeParticles(float size);

  std::vector<Ref<Image>> particles;
  TaskHandle flight;
};

/// Stars in the theme's colours, which can be played again and again.
UIParticleSystemFX& AddStarBurst(Object& parent, std::string name = "Burst",
                                 const theme::Place& place = {.w = 1, .h = 1});

}  // namespace brinko
