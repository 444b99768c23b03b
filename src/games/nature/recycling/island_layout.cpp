/*
 * Works out by plain geometry where waste can lie on the island, where a ray meets a sphere and
 * where a touch shows its wave. The functions keep no state between calls. SeparateResidues moves
 * pieces level with the ground and leaves their heights alone, so DropOnSand has to follow to set
 * them on the sand.
 */
#include "games/nature/recycling/island_layout.h"

#include "platform/physics/collider.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

constexpr float kRayHeight = 100;
constexpr float kRayLength = 1000;
/// Shares of the way to the centre tried in turn for a point off the sand.
constexpr float kPullSteps[] = {0, 0.1f, 0.2f, 0.35f, 0.5f, 0.7f, 0.9f, 1};

Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}

}  // namespace

std::optional<Vec2> raySphere(Vec3 ray_p, Vec3 ray_v, Vec3 s_o, float s_r) {
  const float a = glm::dot(ray_v, ray_v);
  const float b = 2 * glm::dot(ray_v, ray_p - s_o);
  const float c = glm::dot(ray_p - s_o, ray_p - s_o) - s_r * s_r;
  const float discriminant = b * b - 4 * a * c;
  // From the origin along (0, 0, 1), a sphere of radius 1 at z = 5 gives a = 1, b = -10, c = 24
  // and a discriminant of 4, so the results are 4 and 6. A direction of zero length is refused
  // before the division.
  if (discriminant < 0 || a == 0) return std::nullopt;
  const float root = std::sqrt(discriminant);
  return Vec2((-b - root) / (2 * a), (-b + root) / (2 * a));
}

void SeparateResidues(std::vector<Vec3>& positions, float minDistance, Vec3 viewer,
                      int maxIterations) {
  for (int pass = 0; pass < maxIterations; ++pass) {
    bool moved = false;
    for (size_t j = 0; j < positions.size(); ++j) {
      for (size_t k = j + 1; k < positions.size(); ++k) {
        Vec3 d = Flat(positions[j] - positions[k]);
        const float length = glm::length(d);
        if (length >= minDistance) continue;
        // On one spot there is no way between them to follow; any will do.
        const Vec3 way = length > 1e-6f ? d / length : kRight;
        // Each piece takes half of the way to 1.1 times the minimum: at 0.6 apart with a minimum
        // of 1, both move 0.25 and end 1.1 apart. The extra tenth keeps rounding from making the
        // pair too near again.
        const Vec3 push = way * (1.1f * minDistance - length) / 2.0f;
        positions[j] += push;
        positions[k] -= push;
        moved = true;
      }
      const Vec3 fromViewer = Flat(positions[j] - viewer);
      const float distance = glm::length(fromViewer);
      // Moving away from the viewer can bring a piece close to another, which is why a pass that
      // moved anything is followed by a new one.
      if (distance < minDistance) {
        const Vec3 way = distance > 1e-6f ? fromViewer / distance : kForward;
        positions[j] = Vec3(viewer.x, positions[j].y, viewer.z) + way * minDistance;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

Vec3 DropOnSand(Vec3 point, Collider& sand, Vec3 centre) {
  // The first step is 0, so a point already over the sand keeps its x and z. If even the centre
  // misses, the result is the centre at height 0.
  for (const float pull : kPullSteps) {
    const Vec3 tried = glm::mix(Flat(point), Flat(centre), pull);
    const Ray ray{{tried.x, kRayHeight, tried.z}, -kUp};
    if (const std::optional<RayHit> hit = sand.Raycast(ray, kRayLength)) return hit->point;
  }
  return Flat(centre);
}

std::optional<Vec3> TouchWavePoint(Vec3 viewer, Vec3 forward, Vec3 piece, float distance) {
  const Vec3 toPiece = piece - viewer;
  const float ahead = glm::dot(toPiece, forward);
  // `forward` must have length 1 and `distance` must be above zero, which also rules out pieces
  // behind the viewer. For a plane at 1, a piece 4 ahead and 2 to the side gives a point 1 ahead
  // and 0.5 to the side.
  if (ahead < distance) return std::nullopt;
  return viewer + toPiece * (distance / ahead);
}

}  // namespace brinko::NAT_KIN_1_Recycle
