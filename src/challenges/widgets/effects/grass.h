#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace brinko {

/// Scatters small meshes over its object's own, once. Each layer becomes one mesh, in a child named
/// "Grass 0", "Grass 1" and so on. A copy's z stands along the ground's normal.
class Grass final : public Component {
 public:
  /// Every place gets one copy of each layer.
  struct Layer {
    Asset<Mesh> mesh;
    Asset<Material> material;
    Vec3 rot{0};
    Vec3 scale{1};
    Vec3 offset{0};
  };

  /// At most; each triangle's share is rounded down.
  int count = 100;
  Vec3 size{1};
  /// A triangle's share goes by its length at 0, and by its area at 1.
  float ratio = 0.7f;
  std::vector<Layer> layers;

  void Start() override;

 private:
  std::vector<Mat4> Scatter(const MeshData& ground) const;
};

}  // namespace brinko
