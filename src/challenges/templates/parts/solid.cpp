/*
 * Adds a child that draws a primitive mesh in a lit material; its position and scale are local, so
 * the parent's transform applies to both.
 */
#include "challenges/templates/parts/solid.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {

Object& AddSolid(Object& parent, std::string name, Primitive shape, Color color, Vec3 at,
                 Vec3 size) {
  Object& solid = parent.AddChild(std::move(name));
  solid.Add<MeshRenderer>(PrimitiveMesh(shape), Material::Lit(color));
  solid.SetLocalPosition(at);
  solid.SetLocalScale(size);
  return solid;
}

}  // namespace brinko
