#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace brinko {

/// Draws a mesh at its object. Renderers of one mesh whose materials differ only in colour and
/// emission are drawn together.
class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(Asset<Mesh> mesh, Asset<Material> material = {});

  Bounds WorldBounds() const override;
  void Draw(RenderQueue& queue) override;

  /// Absent draws nothing.
  Asset<Mesh> mesh;
  /// Of the mesh's blend shape: 0 is none and 100 is all of it.
  float blendShapeWeight = 0;

 private:
  Asset<Material> DefaultMaterial() const override;
};

}  // namespace brinko
