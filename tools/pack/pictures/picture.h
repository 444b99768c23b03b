#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/pictures/raster.h"

namespace brinko::pack {

/// Draws a picture as large as fits, centred, on a clear ground. `picture` is a name ("cow",
/// "word:cow", "icon:wheat"), a layer or a list of layers; docs/content.md describes them.
Raster DrawPicture(Job& job, const Source& picture, int width, int height);

}  // namespace brinko::pack
