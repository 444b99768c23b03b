#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/stamp.h"

namespace brinko {

namespace gl {
class MeshStore;
}

/// A run of `MeshData::triangles` that is drawn with one material.
struct Submesh {
  int firstIndex = 0;
  int indexCount = 0;
};

/// Each list beside `vertices` is either empty or has an entry for each vertex.
struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  /// (0, 0) is the bottom left of a texture.
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  /// Three indices for each triangle, clockwise seen from the front: it faces cross(b - a, c - a).
  std::vector<uint32_t> triangles;
  /// Empty means one submesh of all the triangles.
  std::vector<Submesh> submeshes;
  /// The blend shape: how far each vertex has moved at full weight.
  std::vector<Vec3> blendShape;

  /// Smooth across triangles that share a vertex.
  void RecalculateNormals();
  /// Adds the triangles of `other`, moved by `matrix`. Submeshes are not carried over.
  void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
};

/// Geometry that renderers and colliders share. A mesh with an index out of range draws nothing.
class Mesh final {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data, std::string name = {});
  Mesh(const Mesh& other) : Mesh(other.data, other.name) {}
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return data; }
  /// For changing the mesh now; call it again for a change in a later frame.
  MeshData& Edit();
  /// Grows with each `Edit`, for those who keep something worked out from the mesh.
  int Version() const { return version; }
  /// New at each `Edit`, and unlike that of any other mesh.
  uint64_t Stamp() const { return stamp; }

  const Bounds& GetBounds() const;
  int SubmeshCount() const;
  Submesh GetSubmesh(int index) const;

  std::string name;

 private:
  friend class gl::MeshStore;

  MeshData data;
  int version = 0;
  uint64_t stamp = NewStamp();
  mutable Bounds bounds;
  mutable int boundsVersion = -1;
  mutable std::shared_ptr<gl::MeshStore> store;
};

enum class Primitive {
  /// Side 1.
  Cube,
  /// Diameter 1.
  Sphere,
  /// Diameter 1 and height 2, along y.
  Cylinder,
  /// Diameter 1 and height 2, along y.
  Capsule,
  /// Side 1 in the x-y plane, facing -z.
  Quad,
  /// Side 10 in the x-z plane, facing up.
  Plane,
};

/// Centred on the origin, with normals and texture coordinates. Everyone shares it: do not edit it.
Asset<Mesh> PrimitiveMesh(Primitive primitive);

}  // namespace brinko
