#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace brinko {

/// A lit primitive of one colour, at that place and of that size in its parent.
Object& AddSolid(Object& parent, std::string name, Primitive shape, Color color, Vec3 at,
                 Vec3 size);

}  // namespace brinko
