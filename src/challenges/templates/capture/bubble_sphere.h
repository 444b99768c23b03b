#pragma once

#include <vector>

#include "platform/base/math.h"

namespace brinko::capture {

/// The directions of at least that many slots: the least square grid on the six faces of a cube
/// that has room for them.
std::vector<Vec3> SphereSlots(int count);

}  // namespace brinko::capture
