#pragma once

#include "platform/render/mesh.h"
#include "tools/pack/models/silhouette.h"

namespace brinko::pack {

/// A slab about z = 0 whose two faces are the contours, with a rounded rim that stands out from
/// them by `bevel`. Texture coordinates are each vertex's x and y.
MeshData Extrude(const std::vector<Contour>& contours, float depth, float bevel);

}  // namespace brinko::pack
