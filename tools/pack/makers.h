/*
 * Declares the one function that both command-line tools get their makers from.
 */
#pragma once

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

Makers AllMakers();

}  // namespace brinko::pack
