#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"

namespace brinko {
class Collider;
}

namespace brinko::NAT_KIN_1_Recycle {

/// Where a ray meets a sphere: the entry and exit parameters along `ray_v`, or none.
std::optional<Vec2> raySphere(Vec3 ray_p, Vec3 ray_v, Vec3 s_o, float s_r);

/// Pushes the pieces of waste apart, pair by pair, until none is nearer than `minDistance` to
/// another or to the viewer, or `maxIterations` passes have been made. Two pieces on the very same
/// spot part along x.
void SeparateResidues(std::vector<Vec3>& positions, float minDistance, Vec3 viewer,
                      int maxIterations);

/// The point of the sand under (x, z). A point beyond the sand is drawn in towards `centre` until
/// it lies on it, so that nothing is left floating over the sea.
Vec3 DropOnSand(Vec3 point, Collider& sand, Vec3 centre);

/// Where the line from a touched piece to the viewer crosses the plane `distance` in front of the
/// viewer, square to where it looks; none for a piece that is not in front of it.
std::optional<Vec3> TouchWavePoint(Vec3 viewer, Vec3 forward, Vec3 piece, float distance);

}  // namespace brinko::NAT_KIN_1_Recycle
