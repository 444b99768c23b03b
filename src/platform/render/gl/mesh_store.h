#pragma once

#include "platform/render/gl/handle.h"
#include "platform/render/mesh.h"

namespace brinko::gl {

/// A mesh's copy on the GPU, brought up to date when it is bound.
class MeshStore final {
 public:
  /// Binds its vertex array. False, after one logged error, for a mesh with an index out of range.
  static bool Bind(const Mesh& mesh);

 private:
  void Upload(const MeshData& data);

  Handle vertexArray;
  Handle vertices;
  Handle indices;
  int version = -1;
  bool sound = false;
};

}  // namespace brinko::gl
