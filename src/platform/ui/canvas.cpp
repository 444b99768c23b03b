/*
 * Sizes and places root canvases for the screen or a camera, and sends each canvas to be painted
 * in the pass that suits its root. `Fit` reads the mode, camera and widths, so these must be set
 * before it. Nested canvases are not fitted, and are drawn by the mode and camera of the root, not
 * their own.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/render_queue.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/internal/canvas_painter.h"
#include "platform/ui/internal/layout_system.h"
#include "platform/ui/internal/pointer_router.h"

namespace brinko {
namespace {

/// Leaves alone what is right already, which keeps the matrices of the whole canvas valid.
void Place(Object& object, Vec3 position, Quat rotation, float scale) {
  // The arguments are meant for the world, while the setters take values relative to the parent.
  if (const Ref<Object> parent = object.Parent()) {
    position = parent->ToLocal(position);
    rotation = glm::conjugate(parent->Rotation()) * rotation;
    // A parent scaled by 2 and a wanted scale of 3 give 1.5. One scaled to 0 cannot be divided by.
    if (const float above = parent->WorldScale().x; above != 0) scale /= above;
  }
  if (object.LocalPosition() != position) object.SetLocalPosition(position);
  if (object.LocalRotation() != glm::normalize(rotation)) object.SetLocalRotation(rotation);
  if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(scale);
}

}  // namespace

Canvas& Canvas::CreateOverlay(std::string name, int sortingOrder) {
  Canvas& canvas = Object::Create(std::move(name)).Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.Fit();
  return canvas;
}

Canvas& Canvas::CreateForCamera(std::string name, Ref<Camera> camera, float planeDistance) {
  Canvas& canvas = Object::Create(std::move(name)).Add<Canvas>();
  canvas.mode = CanvasMode::Camera;
  canvas.camera = camera;
  canvas.planeDistance = planeDistance;
  canvas.Fit();
  return canvas;
}

Canvas& Canvas::AddSorted(Object& object, int sortingOrder) {
  Canvas& canvas = object.GetOrAdd<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

Ref<Canvas> Canvas::RootOf(const Object& object) {
  Canvas* root = nullptr;
  // Goes on past the first canvas, as the last one found is the topmost. Without any, the result
  // is empty.
  for (const Object* each = &object; each; each = each->Parent().Get()) {
    if (auto* canvas = each->As<Canvas>()) root = canvas;
  }
  return root;
}

bool Canvas::IsOverlay() const {
  // A camera canvas whose camera is gone turns into an overlay, so code after this test may use
  // `camera` in that mode.
  return mode == CanvasMode::Overlay || (mode == CanvasMode::Camera && !camera);
}

Ref<Camera> Canvas::ViewCamera() const {
  if (IsOverlay()) return {};
  return camera ? camera : Camera::Main();
}

Vec2 Canvas::ViewSize() const {
  return mode == CanvasMode::Camera && camera ? camera->PixelArea().size : Screen::Size();
}

float Canvas::PixelsPerUnit() const {
  // A view of 1080 pixels that is 360 units wide has 3 pixels to a unit.
  return widthInUnits > 0 ? ViewSize().x / widthInUnits : Screen::PixelsPerUnit();
}

void Canvas::Fit() {
  RectTransform& rect = object->MakeRect();
  const Vec2 pixels = ViewSize();
  // A view without any area would lead to a division by zero below.
  if (mode == CanvasMode::World || pixels.x <= 0 || pixels.y <= 0 || !IsRoot()) return;

  Vec2 size = pixels / PixelsPerUnit();
  // Scripts compare the width with whole numbers.
  if (std::abs(size.x - std::round(size.x)) < 1e-3f) size.x = std::round(size.x);
  // With both anchors at one point, the size delta is the whole size.
  rect.SetAnchor(Vec2(0.5f)).SetPivot(Vec2(0.5f)).SetSizeDelta(size);
  if (IsOverlay()) {
    // For 1080 by 1920 pixels at 3 to a unit, the size is 360 by 640, the centre (540, 960) and
    // the scale 3.
    Place(*object, Vec3(pixels * 0.5f, 0), kNoRotation, PixelsPerUnit());
  } else {
    // The scale makes the canvas as high as the view at that distance: 640 units in a view 12 high
    // give 0.01875.
    Place(*object, camera->ViewportToWorld({0.5f, 0.5f, planeDistance}), camera->object->Rotation(),
          camera->ViewSizeAt(planeDistance).y / size.y);
  }
}

void Canvas::Wake() {
  object->MakeRect();
  World::Get<LayoutSystem>().Add(*this);
  World::Get<PointerRouter>();
}

void Canvas::Draw(RenderQueue& queue) {
  const Ref<Canvas> root = RootOf(*object);
  if (root->IsOverlay()) return;
  // A world canvas is painted for every camera that draws it, and a camera canvas only for its
  // own.
  if (root->mode == CanvasMode::World || root->camera.Get() == queue.GetCamera()) {
    PaintCanvas(*this, queue);
  }
}

void Canvas::DrawOverlay(RenderQueue& queue) {
  if (RootOf(*object)->IsOverlay()) PaintCanvas(*this, queue);
}

}  // namespace brinko
