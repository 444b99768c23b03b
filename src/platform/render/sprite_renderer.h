#pragma once

#include "platform/base/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace brinko {

/// Draws a sprite in its object's x-y plane, unlit and seen from both sides.
class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Asset<Sprite> sprite) : sprite(std::move(sprite)) {}

  Bounds WorldBounds() const override;
  void Draw(RenderQueue& queue) override;

  /// Absent draws nothing.
  Asset<Sprite> sprite;
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;

 private:
  Mat4 SpriteToWorld() const;
};

}  // namespace brinko
