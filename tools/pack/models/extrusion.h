#pragma once

#include "platform/render/mesh.h"
#include "tools/pack/models/silhouette.h"

namespace brinko::pack {

enum class Rim {
  /// A straight wall between two rounded edges.
  Flat,
  /// One curve from face to face, for a quarter fewer triangles.
  Plump,
};

/// A slab about z = 0 whose two faces are the contours, with a rounded rim that stands out from
/// them by `bevel`. Texture coordinates are each vertex's x and y.
MeshData Extrude(const std::vector<Contour>& contours, float depth, float bevel, Rim rim);

}  // namespace brinko::pack
