#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

// Rounded solids, centred on the origin and upright along y. `sides` is the number of facets
// around.
namespace brinko::pack {

/// Turns a profile of (radius, y) points, from the bottom up, about the y axis.
MeshData Lathe(const std::vector<Vec2>& profile, int sides);
/// A profile with each corner cut by a curve that starts at most `radius` from it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& profile, float radius);

MeshData Ellipsoid(Vec3 size, int sides);
MeshData RoundedBox(Vec3 size, float radius);
MeshData Capsule(float diameter, float height, int sides);
/// A cylinder or a cone, by the diameters of its two ends.
MeshData Frustum(float bottom, float top, float height, float radius, int sides);
/// Lies flat. `diameter` is that of the circle through the middle of its tube.
MeshData Torus(float diameter, float thickness, int sides);
/// A smooth hose with round ends through two points or more; `thickness` is spread along it.
MeshData Tube(const std::vector<Vec3>& points, const std::vector<float>& thickness, int sides);
/// A rectangle that faces +z, with texture coordinates.
MeshData Sheet(Vec2 size, int cells);

/// Moves each vertex, and turns its normal with the surface. The move must not mirror.
void Deform(MeshData& mesh, const std::function<Vec3(Vec3)>& move);
/// Splits each triangle in four.
void Subdivide(MeshData& mesh);

}  // namespace brinko::pack
