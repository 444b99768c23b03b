#pragma once

#include "tools/pack/frame/project.h"
#include "tools/pack/pictures/raster.h"

namespace brinko::pack {

struct SheetLayout {
  int cell = 128;
  int columns = 12;
};

/// Each pattern is a picture's name, which may hold wildcards, or a PNG or SVG file. A picture that
/// cannot be drawn is reported on standard error and shown as a red cell.
Raster DrawContactSheet(const Project& project, const std::vector<std::string>& patterns,
                        SheetLayout layout);

}  // namespace brinko::pack
