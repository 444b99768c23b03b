#pragma once

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

/// "video": the layers of a picture, each of which may arrive from another place, size or angle.
/// "jpeg": one such frame, on white.
void AddVideoMaker(Makers& makers);

}  // namespace brinko::pack
