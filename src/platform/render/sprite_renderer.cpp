/*
 * Draws a sprite as one quad through the list that its base class opens, with the same transform
 * for drawing and for bounds.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/object.h"

namespace brinko {

Mat4 SpriteRenderer::SpriteToWorld() const {
  // The flip applies first, in the sprite's own space, so it mirrors the picture about its pivot.
  return object->WorldMatrix() *
         ComposeMatrix(Vec3(0), kNoRotation, {flipX ? -1 : 1, flipY ? -1 : 1, 1});
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = sprite ? sprite->LocalRect() : Rect{};
  return Bounds{Vec3(rect.min, 0), Vec3(rect.Max(), 0)}.Transformed(SpriteToWorld());
}

void SpriteRenderer::Draw(RenderQueue& queue) {
  if (!sprite) return;
  Paint paint = MaterialPaint();
  // The sprite's picture replaces the material's texture, while the material's colour still tints
  // it.
  paint.texture = sprite->texture;
  DrawList& list = AddList(queue, object->Position());
  list.SetTransform(SpriteToWorld());
  list.AddQuad(sprite->LocalRect(), color * SharedMaterial()->color, paint, sprite->Uv());
}

}  // namespace brinko
