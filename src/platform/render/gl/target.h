#pragma once

#include "platform/render/gl/handle.h"
#include "platform/render/texture.h"

namespace brinko::gl {

/// Somewhere to draw. Its colours are premultiplied by alpha, and it starts transparent.
class Target final {
 public:
  enum class Kind { ColorAndDepth, Color, Coverage };

  Target(int width, int height, Kind kind);

  explicit operator bool() const { return static_cast<bool>(framebuffer); }
  PixelRect Area() const { return area; }
  unsigned Framebuffer() const { return framebuffer.Id(); }
  unsigned ColorTexture() const { return color.Id(); }

  /// Directs drawing to `viewport` of it; without its depth, what draws none takes a software
  /// renderer's faster paths.
  void Bind(PixelRect viewport, bool withDepth = true) const;
  /// Copies `part` to the same place of `other`, or to `to`, a place of the same size.
  void CopyTo(const Target& other, PixelRect part) const { CopyTo(other, part, part); }
  void CopyTo(const Target& other, PixelRect part, PixelRect to) const;
  /// With straight alpha.
  Asset<Texture> Read() const;

 private:
  PixelRect area;
  Handle color;
  Handle depth;
  Handle framebuffer;
  /// Of a target with depth: its colour alone.
  Handle colorOnly;
};

void SetScissor(PixelRect area);
/// Clears the colour within the scissor; `color` has straight alpha.
void ClearColor(Color color);

}  // namespace brinko::gl
