#pragma once

#include "platform/render/mesh.h"

namespace brinko {

/// Fewer triangles over the same vertices, whose surface stays within about `tolerance` of the
/// submesh's. Open edges and seams stay where they are. Every index must be in range.
std::vector<uint32_t> SimplifiedTriangles(const MeshData& mesh, Submesh submesh, float tolerance);

}  // namespace brinko
