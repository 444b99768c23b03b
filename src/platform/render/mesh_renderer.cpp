/*
 * Queues a mesh once for each submesh, with the object's place and the blend weight brought from 0
 * to 100 down to 0 to 1.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/material.h"
#include "platform/render/render_queue.h"
#include "platform/scene/object.h"

namespace brinko {

MeshRenderer::MeshRenderer(Asset<Mesh> mesh, Asset<Material> material) : mesh(std::move(mesh)) {
  SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(object->WorldMatrix());
}

void MeshRenderer::Draw(RenderQueue& queue) {
  if (!mesh) return;
  for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
    // Submeshes beyond the last material reuse it: three submeshes with two materials take 0, 1
    // and 1.
    const auto material = SharedMaterial(std::min(submesh, MaterialCount() - 1));
    queue.AddMesh({mesh.Get(), submesh, material.Get(), object->WorldMatrix(), sortingOrder,
                   blendShapeWeight / 100});
  }
}

Asset<Material> MeshRenderer::DefaultMaterial() const {
  static const auto material = Material::Lit();
  return material;
}

}  // namespace brinko
