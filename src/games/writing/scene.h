#pragma once

#include "platform/scene/scenes.h"

namespace brinko::writing {

/// The scene that the seven writing activities share.
void BuildWritingScene(Scene& scene);

}  // namespace brinko::writing
