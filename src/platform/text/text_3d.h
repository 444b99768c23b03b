#pragma once

#include "platform/base/text.h"
#include "platform/render/renderer.h"
#include "platform/text/text_layout.h"

namespace brinko {

/// Flat, unlit text in its object's x-y plane, read from the -z side. Its own unit, in which the
/// style, the effects and the box are given, is a tenth of the object's times `characterSize`.
class Text3D final : public Renderer, public TextStyle {
 public:
  explicit Text3D(Text text = {}, float fontSize = 10, Color color = kWhite);

  /// May hold tags; see markup.h.
  Text text;
  Color color;
  TextEffects effects;
  float characterSize = 1;
  /// Centred on the object. Without a box the text neither wraps nor fits, and `align` tells which
  /// point of it lies at the object.
  Vec2 box{0};

  const TextLayout& Layout() const;

  Bounds WorldBounds() const override;
  void Draw(RenderQueue& queue) override;

 private:
  Mat4 TextToWorld() const;

  mutable TextLayout layout;
};

}  // namespace brinko
