#pragma once

#include "tools/pack/frame/maker.h"
#include "tools/pack/pictures/raster.h"

namespace brinko::pack {

/// On white.
std::string EncodeJpeg(const Raster& raster);

/// "video": the layers of a picture, each of which may arrive from another place, size or angle.
/// "jpeg": one such frame, on white.
void AddVideoMaker(Makers& makers);

}  // namespace brinko::pack
