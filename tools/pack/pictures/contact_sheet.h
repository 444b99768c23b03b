#pragma once

#include "tools/pack/frame/project.h"
#include "tools/pack/pictures/raster.h"

namespace brinko::pack {

struct SheetLayout {
  int cell = 128;
  int columns = 12;
};

struct SheetCell {
  /// A square of the layout's size.
  Raster picture{0, 0};
  std::string label;
  std::string note;
};

/// The pictures in a grid, each over its two lines of text.
Raster LayOutSheet(const Project& project, const std::vector<SheetCell>& cells, SheetLayout layout);

/// Each pattern is a picture's name, which may hold wildcards, or a PNG or SVG file. A picture that
/// cannot be drawn is reported on standard error and shown as a red cell.
Raster DrawContactSheet(const Project& project, const std::vector<std::string>& patterns,
                        SheetLayout layout);

}  // namespace brinko::pack
