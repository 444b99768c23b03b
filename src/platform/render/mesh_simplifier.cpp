/*
 * Thins out a run of triangles by moving vertices onto their neighbours, until no pass is left.
 * The constructor notes the planes and triangles around each vertex and pins those on open edges.
 * `MergeWithin` then asks `FindMerge` for a neighbour that passes both tests and lets `Merge`
 * rewrite the triangles. Collapsed triangles stay in the list, since vertices refer to them by
 * position, and `Indices` leaves them out at the end.
 */
#include "platform/render/mesh_simplifier.h"

namespace brinko {
namespace {

using Triangle = std::array<uint32_t, 3>;

/// The cosine of the widest angle between two normals that may merge: shading must not smear.
constexpr float kLeastNormalLikeness = 0.6f;

/// Merges vertices into their neighbours. Each keeps the planes of the triangles that it stands
/// for, and no merge may take it further from them than the tolerance.
class Simplifier final {
 public:
  Simplifier(const MeshData& mesh, std::span<const uint32_t> indices)
      : mesh(mesh), vertices(mesh.vertices.size()) {
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
      const Triangle triangle{indices[0], indices[1], indices[2]};
      const Vec3 normal = NormalOf(triangle);
      for (int corner = 0; corner < 3; ++corner) {
        Vertex& vertex = vertices[triangle[corner]];
        // The fourth number makes the dot product with (point, 1) the point's signed distance from
        // the plane.
        vertex.planes.emplace_back(normal, -glm::dot(normal, mesh.vertices[triangle[0]]));
        vertex.triangles.push_back(Count(triangles));
        edges.emplace(triangle[corner], triangle[(corner + 1) % 3]);
      }
      triangles.push_back(triangle);
    }
    for (const auto& [from, to] : edges) {
      // Neighbours that agree in winding run along a shared edge in opposite directions. An edge
      // without its reverse is therefore a border, of the submesh or of a seam whose vertices are
      // doubled, and moving it would open a gap.
      if (!edges.contains({to, from})) vertices[from].pinned = vertices[to].pinned = true;
    }
  }

  void MergeWithin(float tolerance) {
    for (uint32_t from = 0; from < vertices.size(); ++from) {
      if (const auto to = FindMerge(from, tolerance)) Merge(from, *to);
    }
  }

  std::vector<uint32_t> Indices() const {
    std::vector<uint32_t> indices;
    for (const Triangle& triangle : triangles) {
      if (!IsCollapsed(triangle)) indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
    return indices;
  }

 private:
  struct Vertex {
    std::vector<Vec4> planes;
    std::vector<int> triangles;
    bool pinned = false;
  };

  static bool IsCollapsed(const Triangle& triangle) {
    return triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0];
  }

  Vec3 NormalOf(const Triangle& triangle) const {
    const Vec3 first = mesh.vertices[triangle[0]];
    const Vec3 normal =
        glm::cross(mesh.vertices[triangle[1]] - first, mesh.vertices[triangle[2]] - first);
    const float length = glm::length(normal);
    // A triangle without area keeps a zero normal, so its plane is all zeros and holds no merge
    // back.
    return length > 0 ? normal / length : normal;
  }

  // Takes the first neighbour that will do, not the best. Only `from` must be unpinned: a vertex
  // may still be merged into a pinned one.
  std::optional<uint32_t> FindMerge(uint32_t from, float tolerance) const {
    if (vertices[from].pinned) return std::nullopt;
    for (int index : vertices[from].triangles) {
      if (IsCollapsed(triangles[index])) continue;
      for (uint32_t to : triangles[index]) {
        if (to != from && LookAlike(from, to) && KeepsShape(from, to, tolerance)) return to;
      }
    }
    return std::nullopt;
  }

  bool LookAlike(uint32_t a, uint32_t b) const {
    const uint32_t last = std::max(a, b);
    // Colours must be equal, while normals may differ by about 53 degrees. A mesh without one of
    // these lists skips that test.
    if (last < mesh.colors.size() && mesh.colors[a] != mesh.colors[b]) return false;
    return last >= mesh.normals.size() ||
           glm::dot(mesh.normals[a], mesh.normals[b]) >= kLeastNormalLikeness;
  }

  // A corner of a cube of side 1 cannot slide along an edge to the next corner at a tolerance of
  // 0.1, as it would leave one face by 1. A vertex inside a flat area strays by 0, and then only a
  // triangle turned over can refuse it.
  bool KeepsShape(uint32_t from, uint32_t to, float tolerance) const {
    const auto strays = [&](Vec4 plane) {
      return std::abs(glm::dot(plane, Vec4(mesh.vertices[to], 1))) > tolerance;
    };
    const auto flips = [&](int index) {
      Triangle moved = triangles[index];
      std::ranges::replace(moved, from, to);
      return !IsCollapsed(moved) && glm::dot(NormalOf(moved), NormalOf(triangles[index])) < 0;
    };
    return std::ranges::none_of(vertices[from].planes, strays) &&
           std::ranges::none_of(vertices[from].triangles, flips);
  }

  void Merge(uint32_t from, uint32_t to) {
    const Vertex merged = std::exchange(vertices[from], {});
    for (int index : merged.triangles) {
      std::ranges::replace(triangles[index], from, to);
      if (!IsCollapsed(triangles[index])) vertices[to].triangles.push_back(index);
    }
    // The planes go along, so a later merge of `to` is measured against the first surface and
    // small errors do not add up unseen.
    std::ranges::copy(merged.planes, std::back_inserter(vertices[to].planes));
  }

  const MeshData& mesh;
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
};

}  // namespace

// With a tolerance of 0.8 the passes allow 0.1, 0.2, 0.4, 0.6, 0.8 and 0.8 again; the last one
// picks up merges that the one before made possible.
std::vector<uint32_t> SimplifiedTriangles(const MeshData& mesh, Submesh submesh, float tolerance) {
  Simplifier simplifier(mesh,
                        std::span(mesh.triangles).subspan(submesh.firstIndex, submesh.indexCount));
  // The merges that change least go first.
  for (float share : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f})
    simplifier.MergeWithin(tolerance * share);
  return simplifier.Indices();
}

}  // namespace brinko
