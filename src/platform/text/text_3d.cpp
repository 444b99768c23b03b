/*
 * Lays a text out around its object's origin and paints it at the resolution at which the camera
 * shows it. Bounds and drawing both go through `Layout`, which hands over the current fields each
 * time, so these may change freely between calls.
 */
#include "platform/text/text_3d.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/render_queue.h"
#include "platform/scene/object.h"
#include "platform/text/text_painter.h"

namespace brinko {
namespace {

constexpr float kTextUnit = 0.1f;

}  // namespace

Text3D::Text3D(Text text, float fontSize, Color color) : text(std::move(text)), color(color) {
  this->fontSize = fontSize;
}

const TextLayout& Text3D::Layout() const {
  TextStyle style = *this;
  // A box of no size would otherwise break lines at every chance and shrink the text to its
  // smallest size.
  if (box == Vec2(0)) style.wrap = style.bestFit = false;
  layout.Set(text, style);
  layout.Arrange({box * -0.5f, box});
  return layout;
}

Mat4 Text3D::TextToWorld() const {
  return object->WorldMatrix() *
         ComposeMatrix(Vec3(0), kNoRotation, Vec3(kTextUnit * characterSize));
}

Bounds Text3D::WorldBounds() const {
  const Rect extent = Layout().Extent();
  return Bounds{Vec3(extent.min, 0), Vec3(extent.Max(), 0)}.Transformed(TextToWorld());
}

void Text3D::Draw(RenderQueue& queue) {
  if (text.IsEmpty()) return;
  const Camera& camera = *queue.GetCamera();
  const Mat4 matrix = TextToWorld();
  const Vec3 middle = matrix * Vec4(Layout().Extent().Center(), 0, 1);
  // Keeps the distance from falling to zero or below for a text beside or behind the camera.
  const float distance = std::max(camera.WorldToViewport(middle).z, camera.nearClip);
  const float pixelsPerWorldUnit = camera.PixelArea().size.y / camera.ViewSizeAt(distance).y;
  // The longer axis counts, so a stretched text gets glyphs fine enough for both directions.
  const float unit = std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));

  DrawList& list = AddList(queue, middle);
  list.SetTransform(matrix);
  PaintText(list, Layout(),
            {.color = color * SharedMaterial()->color,
             .effects = effects,
             .pixelsPerUnit = pixelsPerWorldUnit * unit});
}

}  // namespace brinko
