/*
 * Works out normals, joins meshes, and keeps what is derived from a mesh in step with its data.
 * `Edit` is the way to change a `Mesh`: it raises the version, by which `GetBounds` knows that its
 * kept box is out of date, and takes a fresh stamp.
 */
#include "platform/render/mesh.h"

#include <atomic>

namespace brinko {
namespace {

/// Joins two per-vertex lists, either of which may be absent.
template <class T, class Convert>
void AppendChannel(std::vector<T>& target, size_t before, const std::vector<T>& source,
                   size_t added, T fallback, Convert convert) {
  if (target.empty() && source.empty()) return;
  // Fills in for the side that has no list. With 4 vertices before and 3 added, an absent target
  // first gets 4 fallbacks, then the 3 values; an absent source leaves 3 fallbacks at the end.
  target.resize(before, fallback);
  for (const T& value : source)
    target.push_back(convert(value));
  target.resize(before + added, fallback);
}

}  // namespace

void MeshData::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const Vec3 a = At(vertices, triangles[first]);
    const Vec3 face =
        glm::cross(At(vertices, triangles[first + 1]) - a, At(vertices, triangles[first + 2]) - a);
    // `face` is left at its full length, twice the triangle's area, so larger triangles weigh more
    // in the shared normal.
    for (size_t corner = first; corner < first + 3; ++corner)
      normals[triangles[corner]] += face;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    normal = length > 0 ? normal / length : kUp;
  }
}

// `other` must be another object than this one, as its lists are walked while these grow.
void MeshData::Append(const MeshData& other, const Mat4& matrix) {
  const size_t before = vertices.size();
  const size_t added = other.vertices.size();
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  for (Vec3 vertex : other.vertices)
    vertices.emplace_back(matrix * Vec4(vertex, 1));
  AppendChannel(normals, before, other.normals, added, kUp,
                [&](Vec3 normal) { return Normalized(normalMatrix * normal); });
  AppendChannel(blendShape, before, other.blendShape, added, Vec3(0),
                [&](Vec3 offset) { return linear * offset; });
  AppendChannel(uvs, before, other.uvs, added, Vec2(0), std::identity());
  AppendChannel(colors, before, other.colors, added, kWhite, std::identity());

  // Mirroring turns a triangle's winding round, so corners 1 and 2 trade places to keep its front
  // in front.
  const bool mirrored = glm::determinant(linear) < 0;
  for (size_t first = 0; first + 2 < other.triangles.size(); first += 3) {
    for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      triangles.push_back(before + other.triangles[first + corner]);
    }
  }
}

Mesh::Mesh(MeshData data, std::string name) : name(std::move(name)), data(std::move(data)) {}

uint64_t NewStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

MeshData& Mesh::Edit() {
  ++version;
  stamp = NewStamp();
  return data;
}

const Bounds& Mesh::GetBounds() const {
  // The exchange notes the current version and compares the one before it; starting at -1, the
  // first call always measures.
  if (std::exchange(boundsVersion, version) != version) {
    bounds = data.vertices.empty() ? Bounds{} : Bounds{data.vertices[0], data.vertices[0]};
    for (Vec3 vertex : data.vertices)
      bounds.Include(vertex);
  }
  return bounds;
}

int Mesh::SubmeshCount() const {
  return std::max(1, Count(data.submeshes));
}

Submesh Mesh::GetSubmesh(int index) const {
  if (data.submeshes.empty() && index == 0) return {0, Count(data.triangles)};
  return At(data.submeshes, index);
}

}  // namespace brinko
