#pragma once

#include "platform/physics/collider.h"

namespace brinko {

/// A box collider round what the object's children draw, in its own units; one that fits the
/// object's own mesh where the children draw nothing.
BoxCollider& AddBoxAroundParts(Object& object);

}  // namespace brinko
