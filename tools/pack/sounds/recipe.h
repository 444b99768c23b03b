#pragma once

#include "platform/audio/samples.h"
#include "tools/pack/frame/job.h"

namespace brinko::pack {

/// The levelled sound that a name, a recipe or a list of layers describes (docs/sound.md).
Samples RenderRecipe(Job& job, const Source& recipe);

}  // namespace brinko::pack
