#pragma once

#include "tools/pack/pictures/canvas.h"

namespace brinko::pack {

/// Fills a sheet that is one unit wide with confetti: strong corners of many sorts, which differ
/// with the seed. Gives a dark colour that goes with it.
Color DrawPattern(std::string_view seed, float height, cairo_t* pen);

}  // namespace brinko::pack
