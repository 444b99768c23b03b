/*
 * Ties a canvas to a camera and sets the depth of its children.
 */
#include "challenges/framework/brinko_canvas.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace brinko {

void BrinkoCanvas::SetRenderCameraToCanvas(Object& canvas, Object& camera) {
  Canvas& target = *canvas.Get<Canvas>();
  // Only an overlay canvas changes mode; the others keep theirs. `Fit` follows once mode and
  // camera are set.
  if (target.mode == CanvasMode::Overlay) target.mode = CanvasMode::Camera;
  target.camera = camera.Get<Camera>();
  target.Fit();
}

void BrinkoCanvas::MoveChildsOfCanvasInZ(Object& canvas) {
  for (Object* child : canvas.Children()) {
    child->SetLocalPosition(Vec3(Vec2(child->LocalPosition()), -0.1f));
  }
}

}  // namespace brinko
