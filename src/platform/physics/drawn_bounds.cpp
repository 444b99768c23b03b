/*
 * Finds an object's local box by its kind of renderer: a mesh's own bounds, a sprite's rectangle
 * flattened to z = 0, or any other renderer's world bounds taken back through the inverse matrix.
 */
#include "platform/physics/drawn_bounds.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"

namespace brinko {

Bounds DrawnBounds(const Object& object) {
  const Bounds unitCube{Vec3(-0.5f), Vec3(0.5f)};
  const auto* renderer = object.As<Renderer>();
  if (!renderer) return unitCube;
  if (const auto* meshes = dynamic_cast<const MeshRenderer*>(renderer)) {
    return meshes->mesh ? meshes->mesh->GetBounds() : unitCube;
  }
  if (const auto* sprites = dynamic_cast<const SpriteRenderer*>(renderer)) {
    if (!sprites->sprite) return unitCube;
    const Rect rect = sprites->sprite->LocalRect();
    return {Vec3(rect.min, 0), Vec3(rect.Max(), 0)};
  }
  const Mat4& matrix = object.WorldMatrix();
  // An object scaled to zero along an axis has no inverse matrix to go back through.
  if (glm::determinant(matrix) == 0) return unitCube;
  return renderer->WorldBounds().Transformed(glm::inverse(matrix));
}

}  // namespace brinko
