#pragma once

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

/// "picture" and "colouring".
void AddPictureMakers(Makers& makers);

}  // namespace brinko::pack
