#pragma once

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

/// "model", as docs/models.md describes it.
void AddModelMakers(Makers& makers);

}  // namespace brinko::pack
