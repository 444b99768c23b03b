#pragma once

#include "drawing/tracing/dynamic_free_tracing.h"

namespace brinko::cursive {

/// The judge on `area`, which it fills: the template and the two painted layers, the pointing hand
/// of the example, the start dot and the circle at the end of the stroke.
DynamicFreeTracing& AddTracingSurface(Object& area);

}  // namespace brinko::cursive
