#pragma once

#include <string>

#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko::shapes {

/// A square sheet of paper, as large as `room` allows, on which the shape games draw.
struct Paper {
  Object& paper;
  /// Within the paper's margin: where the pictures and the drawing lie, one over another.
  Object& sheet;

  /// A picture that covers the sheet, above those added before it.
  Image& AddLayer(std::string name) const;
};
Paper AddPaper(Object& room, float margin);

}  // namespace brinko::shapes
