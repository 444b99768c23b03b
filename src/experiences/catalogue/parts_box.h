#pragma once

#include "platform/base/color.h"
#include "platform/physics/collider.h"

namespace brinko {

/// A box collider round what the object's children draw, in its own units; one that fits the
/// object's own mesh where the children draw nothing.
BoxCollider& AddBoxAroundParts(Object& object);

class Material;
/// Paints a part in the colour, as a crayon does, keeping the part's own opacity.
void Tint(Material& material, Color color);

}  // namespace brinko
