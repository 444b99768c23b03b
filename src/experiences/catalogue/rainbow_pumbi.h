#pragma once

#include "experiences/letter.h"

// Pumbi greets the child under a rainbow, on a meadow full of birdsong; the rainbow chimes when
// tapped.
namespace brinko {

/// The meadow: it sings with birds for as long as the scene is shown.
class RainbowPumbi final : public Experience {
 public:
  void Start() override;
};

class RainbowPumbiExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

void RegisterRainbowPumbi();

}  // namespace brinko
