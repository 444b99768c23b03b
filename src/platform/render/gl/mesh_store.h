#pragma once

#include <map>

#include "platform/render/gl/handle.h"
#include "platform/render/mesh.h"

namespace brinko::gl {

/// A mesh's copy on the GPU, brought up to date when it is bound.
class MeshStore final {
 public:
  /// Binds its vertex array. False, after one logged error, for a mesh with an index out of range.
  static bool Bind(const Mesh& mesh);
  /// Makes the bound mesh a simpler one that looks the same at that many pixels across. Gives the
  /// run of indices to draw.
  static Submesh BindSimplified(const Mesh& mesh, int submesh, float pixels);

 private:
  struct Simplified {
    Handle indices;
    int count = 0;
  };

  void Upload(const MeshData& data);

  Handle vertexArray;
  Handle vertices;
  Handle indices;
  /// By submesh, and by the largest size in pixels that it serves.
  std::map<std::pair<int, int>, Simplified> simplified;
  int version = -1;
  bool sound = false;
};

}  // namespace brinko::gl
