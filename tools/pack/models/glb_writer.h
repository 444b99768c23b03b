#pragma once

#include <string>

#include "tools/pack/models/figure.h"

namespace brinko::pack {

/// A binary glTF file. What glTF has no words for goes in its extras, as platform/model reads them.
std::string WriteGlb(const Figure& figure);

}  // namespace brinko::pack
