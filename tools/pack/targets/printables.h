#pragma once

#include "tools/pack/frame/job.h"

namespace brinko::pack {

/// A sheet to cut out, fold and glue into a cube.
Outputs MakeCubeNet(Job& job);
/// One target to a page.
Outputs MakeTargetPages(Job& job);
/// One picture to a page, as large as the page allows: a picture to colour in, printed.
Outputs MakePicturePages(Job& job);

}  // namespace brinko::pack
