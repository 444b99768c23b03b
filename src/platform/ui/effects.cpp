/*
 * Draws the graphic's own shape again, moved and in the effect's colour: once for a shadow, eight
 * times in a ring for an outline.
 */
#include "platform/ui/effects.h"

#include "platform/ui/graphic.h"

namespace brinko {

void Shadow::DrawBehind(Graphic& graphic, DrawList& list, const Rect& rect, float alpha) const {
  graphic.DrawShape(list, {rect.min + offset, rect.size}, color.WithAlpha(color.a * alpha),
                    softness);
}

void Outline::DrawBehind(Graphic& graphic, DrawList& list, const Rect& rect, float alpha) const {
  constexpr int kCopies = 8;
  for (int copy = 0; copy < kCopies; ++copy) {
    // The copies stand 45 degrees apart: at width 1 the second is moved by about (0.71, 0.71).
    const float angle = 2 * kPi * copy / kCopies;
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * width;
    graphic.DrawShape(list, {rect.min + offset, rect.size}, color.WithAlpha(color.a * alpha), 0);
  }
}

}  // namespace brinko
