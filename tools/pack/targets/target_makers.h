#pragma once

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

/// "target", "target_database", "target_index", "cube_net" and "target_pages" (docs/tracking.md).
void AddTargetMakers(Makers& makers);

}  // namespace brinko::pack
