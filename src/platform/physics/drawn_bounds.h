#pragma once

#include "platform/base/math.h"

namespace brinko {

class Object;

/// The box around what the object itself draws, in its own space; a unit cube when that is nothing.
Bounds DrawnBounds(const Object& object);

}  // namespace brinko
