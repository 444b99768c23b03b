/*
 * Builds a flat ribbon out of a line's points at each draw, since its sides depend on where the
 * camera stands. `WorldPoints` first gives a path in world space in which no two neighbours are
 * equal, so that each stretch has a direction and a length to work with. `Draw` then sets four
 * vertices across the path at each point, along the direction that `Sideways` finds, and joins
 * them to the four before.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_queue.h"
#include "platform/scene/object.h"

namespace brinko {
namespace {

/// How many times wider than the line a sharp joint may grow.
constexpr float kMitreLimit = 2;

/// From the middle of the ribbon to its edge at a point, for a half width of 1.
Vec3 Sideways(const std::vector<Vec3>& path, int index, bool closed, Vec3 sight) {
  const int last = Count(path) - 1;
  // A closed path ends on a copy of its first point, so the neighbour across the join lies one
  // further in: with 5 entries, index 0 looks back to 3 and index 4 ahead to 1.
  const Vec3 previous = path[index > 0 ? index - 1 : closed ? last - 1 : 0];
  const Vec3 next = path[index < last ? index + 1 : closed ? 1 : last];
  const Vec3 before = Normalized(glm::cross(Normalized(path[index] - previous), sight));
  const Vec3 after = Normalized(glm::cross(Normalized(next - path[index]), sight));
  const Vec3 side = Normalized(before + after);
  // At a right angle the dot is 0.71 and the joint grows to 1.41. At a turn of 150 degrees it is
  // 0.26, so 1/2 takes over and the growth stops at 2.
  return side / std::max({glm::dot(side, before), glm::dot(side, after), 1 / kMitreLimit});
}

}  // namespace

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> path;
  for (Vec3 point : points)
    path.push_back(useWorldSpace ? point : object->ToWorld(point));
  if (loop && !path.empty()) path.push_back(path.front());
  path.erase(std::ranges::unique(path).begin(), path.end());
  return path;
}

Bounds LineRenderer::WorldBounds() const {
  const auto path = WorldPoints();
  const Vec3 first = path.empty() ? object->Position() : path.front();
  Bounds bounds{first, first};
  for (Vec3 point : path)
    bounds.Include(point);
  const float reach = std::max(startWidth, endWidth) / 2;
  return {bounds.min - reach, bounds.max + reach};
}

void LineRenderer::Draw(RenderQueue& queue) {
  const auto path = WorldPoints();
  // Two differing points at least, so `travelled.back()` is above zero where it divides below.
  if (path.size() < 2) return;
  std::vector<float> travelled{0};
  for (size_t index = 1; index < path.size(); ++index) {
    travelled.push_back(travelled.back() + glm::distance(path[index - 1], path[index]));
  }

  const Camera& camera = *queue.GetCamera();
  const Vec3 eye = camera.object->Position();
  const Vec3 forward = camera.object->Forward();
  const auto material = SharedMaterial();
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> triangles;
  for (int index = 0; index < Count(path); ++index) {
    const Vec3 point = path[index];
    const float along = travelled[index] / travelled.back();
    const Vec3 side =
        Sideways(path, index, loop, camera.orthographic ? forward : Normalized(point - eye));
    const Color color = Lerp(startColor, endColor, along) * material->color;
    const float reach = Lerp(startWidth, endWidth, along) / 2;
    // Each edge fades over one pixel.
    const float fringe =
        camera.ViewSizeAt(glm::dot(point - eye, forward)).y / camera.PixelArea().size.y / 2;
    const auto add = [&](float offset, float across, float alpha) {
      const Vec2 uv = Vec2(along, across) * material->textureScale + material->textureOffset;
      vertices.push_back({point + side * offset, uv, color.WithAlpha(alpha)});
    };
    // `fringe` is half a pixel, so alpha falls to nothing between `reach - fringe` and `reach +
    // fringe`. A line half a pixel wide has a reach of half a `fringe`: its core closes up and its
    // alpha halves, so it grows fainter rather than breaking up.
    const float core = std::max(reach - fringe, 0.0f);
    const float alpha = color.a * Clamp01(reach / std::max(fringe, 1e-9f));
    add(-core - 2 * fringe, 0, 0);
    add(-core, 0, alpha);
    add(core, 1, alpha);
    add(core + 2 * fringe, 1, 0);
    if (index == 0) continue;
    for (uint32_t here = vertices.size() - 4; here + 1 < vertices.size(); ++here) {
      triangles.insert(triangles.end(), {here - 4, here, here + 1, here - 4, here + 1, here - 3});
    }
  }
  AddList(queue, WorldBounds().Center()).AddTriangles(vertices, triangles, MaterialPaint());
}

}  // namespace brinko
