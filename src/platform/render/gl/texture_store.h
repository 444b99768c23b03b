#pragma once

#include <array>
#include <optional>

#include "platform/render/gl/target.h"

namespace brinko::gl {

/// Blending needs premultiplied texels, or filtering darkens the edges of shapes. An opaque surface
/// needs straight ones, which keep their colour where alpha is zero.
enum class Alpha { Premultiplied, Straight };

/// A texture's copy on the GPU, brought up to date when it is bound.
class TextureStore final {
 public:
  static void Bind(const Texture& texture, int unit, Alpha alpha, bool forceRepeat = false);
  /// Of a render texture.
  static const Target& TargetOf(const Texture& texture);

 private:
  struct Copy {
    Handle handle;
    PixelRect stale;
    bool hasMipmaps = false;
  };

  static TextureStore& Of(const Texture& texture);
  static void Refresh(const Texture& texture, Copy& copy, Alpha alpha);

  std::array<Copy, 2> copies;
  std::optional<Target> target;
};

}  // namespace brinko::gl
