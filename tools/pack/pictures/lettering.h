#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/pictures/canvas.h"

namespace brinko::pack {

/// Makes a text layer's outline the canvas's path, centred and as large as fits the box.
void TraceText(Job& job, const Source& layer, Vec2 box, Canvas& canvas);

}  // namespace brinko::pack
