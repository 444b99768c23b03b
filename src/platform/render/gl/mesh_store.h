#pragma once

#include <map>
#include <optional>

#include "platform/render/gl/handle.h"
#include "platform/render/mesh.h"

namespace brinko::gl {

/// A mesh's copy on the GPU, brought up to date when it is bound.
class MeshStore final {
 public:
  /// Binds its vertex array. False, after one logged error, for a mesh with an index out of range.
  static bool Bind(const Mesh& mesh);
  /// Whether the GPU holds a copy of the mesh, of whatever version.
  static bool Holds(const Mesh& mesh);
  /// Makes the bound mesh a simpler one that looks the same at that many pixels across. Gives the
  /// run of indices to draw.
  static Submesh BindSimplified(const Mesh& mesh, int submesh, float pixels);
  /// The size, in pixels, that a mesh of a diagonal of `pixels` is simplified for; 0 for none.
  static int SimplifiedSize(float pixels);

  /// A submesh's triangles with the flat ones first: those whose corners share one normal, which
  /// light the same at their corners as at every pixel.
  struct FlatFirst {
    Submesh flat, curved;
  };
  /// Binds them for the bound mesh, or gives nothing where no triangle of the submesh is flat.
  static std::optional<FlatFirst> BindFlatFirst(const Mesh& mesh, int submesh);

 private:
  struct Simplified {
    Handle indices;
    int count = 0;
  };

  struct Sorted {
    Handle indices;
    FlatFirst runs;
  };

  void Upload(const MeshData& data);

  Handle vertexArray;
  Handle vertices;
  Handle indices;
  /// By submesh, and by the largest size in pixels that it serves.
  std::map<std::pair<int, int>, Simplified> simplified;
  /// By submesh; made when a submesh is first drawn so, and none for one without flat triangles.
  std::map<int, std::optional<Sorted>> flatFirst;
  int version = -1;
  bool sound = false;
};

}  // namespace brinko::gl
