/*
 * Helpers for models made of several parts: one wraps the drawn direct children in a single box
 * collider, the other recolours a material.
 */
#include "experiences/catalogue/parts_box.h"

#include <optional>

#include "platform/physics/drawn_bounds.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace brinko {

BoxCollider& AddBoxAroundParts(Object& object) {
  std::optional<Bounds> drawn;
  for (Object* piece : object.Children()) {
    if (!piece->Get<Renderer>()) continue;
    // Goes from the piece's space through the world into the object's, so that pieces turned or
    // scaled differently can be joined in one box.
    const Bounds own =
        DrawnBounds(*piece).Transformed(glm::inverse(object.WorldMatrix()) * piece->WorldMatrix());
    if (drawn)
      drawn->Include(own);
    else
      drawn = own;
  }
  BoxCollider& box = drawn ? object.Add<BoxCollider>(drawn->Size()) : object.Add<BoxCollider>();
  if (drawn) box.center = drawn->Center();
  return box;
}

void Tint(Material& material, Color color) {
  material.color = Color(color.r, color.g, color.b, material.color.a);
}

}  // namespace brinko
