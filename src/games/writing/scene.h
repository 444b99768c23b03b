#pragma once

#include "platform/scene/scenes.h"

namespace brinko::writing {

/// The level and surface templates under "Prefabs/Challenges/C2/".
void RegisterTemplates();
/// The scene that the seven writing activities share.
void BuildWritingScene(Scene& scene);

}  // namespace brinko::writing
