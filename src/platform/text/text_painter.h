#pragma once

#include <span>

#include "platform/text/text_style.h"

namespace brinko {

class DrawList;
class TextLayout;

struct TextPaint {
  /// Colour tags replace its hue; its alpha fades everything.
  Color color = kBlack;
  TextEffects effects;
  /// By displayed character. Those beyond its end are opaque.
  std::span<const float> alphas;
  /// How many device pixels one unit of the layout covers.
  float pixelsPerUnit = 1;
  /// Whether the list's transform leads to screen pixels, so that baselines can be put on them.
  bool snapToPixels = false;
  /// Only the letters, all in `color`.
  bool silhouette = false;
};

/// Adds an arranged text under the list's current transform.
void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint);

}  // namespace brinko
