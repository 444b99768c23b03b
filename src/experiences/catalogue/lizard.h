#pragma once

#include <vector>

#include "experiences/catalogue/word_behaviour.h"
#include "platform/render/material.h"

namespace brinko {

/// The looks that the lizard can take: entry i of both lists is one look, the skin and the bumps
/// round its eyes.
class LizardSwicherTextures final : public Component {
 public:
  std::vector<Asset<Texture>> texturesBody;
  std::vector<Asset<Texture>> texturesEyes;

  /// Our own looks, the first in the figure's colours.
  static LizardSwicherTextures& AddOurLooks(Object& bone);
};

/// Every tap gives it a new look, which its skin and its eyes fade into over two seconds; a tap at
/// rest also sends it walking along its twig or catching the fly.
class Lizard final : public WordBehaviour {
 public:
  using WordBehaviour::WordBehaviour;

  /// Blend units a second.
  float change_velocity = 0.5f;
  /// From the look it had (0) to the new one (1).
  float blen = 0;
  Ref<LizardSwicherTextures> lizardTextures;
  Asset<Material> bodyMat;
  Asset<Material> eyeLeftMat;
  Asset<Material> eyeRightMat;

  void Start() override;
  void Update() override;
  void OnPress() override;

  /// The material fades from the texture it was fading to into this one.
  void ChangeTexture(Asset<Texture> texture);
  /// The same, on both eyes.
  void ChangeTexture2(Asset<Texture> texture);

 private:
  bool HasLooks() const;
  void Blend();
};

/// Puts the behaviour, its looks and a tap capsule on the lizard's middle, which it returns, and
/// keeps the cube's place hidden in standard AR or drops it elsewhere.
Object& AddLizard(Object& character, const BehaviourRules& rules);

/// Gives every lizard model its looks as it is built.
void RegisterLizardLooks();

}  // namespace brinko
