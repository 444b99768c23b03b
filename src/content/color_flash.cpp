/*
 * Paints the materials of an object's children and grandchildren in one colour for a while, then
 * gives each its own back.
 */
#include "content/color_flash.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace brinko {

void ColorFlash::Flash(Color color, float seconds) {
  // Undoes a running flash and stops its timer first; otherwise the flash colour would be saved as
  // the true one.
  Restore();
  if (!IsLive()) return;
  for (Object* child : object->Children()) {
    Paint(*child, color);
    for (Object* grandchild : child->Children())
      Paint(*grandchild, color);
  }
  After(seconds, [this] { Restore(); });
}

void ColorFlash::Paint(Object& part, Color color) {
  const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>();
  for (int index = 0; renderer && index < renderer->MaterialCount(); ++index) {
    painted.push_back({renderer, index, std::exchange(renderer->GetMaterial(index)->color, color)});
  }
}

void ColorFlash::Restore() {
  StopAllTasks();
  // The list is emptied as it is read, so a second `Restore` repaints nothing.
  for (const Painted& part : std::exchange(painted, {})) {
    if (part.renderer) part.renderer->GetMaterial(part.material)->color = part.trueColor;
  }
}

}  // namespace brinko
