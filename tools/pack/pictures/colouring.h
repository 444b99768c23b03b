#pragma once

#include "tools/pack/pictures/raster.h"

namespace brinko::pack {

/// A flat picture taken apart for colouring in.
struct ColouringPage {
  /// Dark lines along the borders between colours, on a clear ground.
  Raster lines;
  /// White where the picture is.
  Raster mask;
  /// White where each main colour is, the largest first. Together they cover `mask`.
  std::vector<Raster> regions;
};

/// The page is half the size of `picture`, which is how its edges come out smooth.
ColouringPage MakeColouringPage(const Raster& picture, int mostRegions);

}  // namespace brinko::pack
