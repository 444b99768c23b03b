#pragma once

#include "platform/scene/component.h"

namespace brinko {

/// What lies below its object shows only inside the object's graphic, or inside its rectangle when
/// it has none, and takes touches only inside the rectangle.
class Mask final : public Component {
 public:
  /// Whether the object's own graphic is drawn too.
  bool showGraphic = true;
};

}  // namespace brinko
