/*
 * Draws a laid-out text into a draw list, from back to front: marks, underlines, shadow, outline
 * and then the glyphs themselves. Marks and underlines are drawn in stretches of one colour,
 * glyphs one by one with pictures from the shared atlas. Measures in ems are scaled by each
 * character's em, and all colours pass through one fading step, so the layers fade together.
 */
#include "platform/text/text_painter.h"

#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace brinko {
namespace {

// In ems.
constexpr float kUnderlineDrop = 0.19f;
constexpr float kUnderlineThickness = 0.07f;
constexpr float kMarkRadius = 0.2f;
constexpr float kMarkOverhang = 0.08f;
/// The handwriting has no bold of its own.
constexpr float kHandwritingBoldSpread = 0.014f;

class Painter final {
 public:
  Painter(DrawList& list, const TextLayout& layout, const TextPaint& paint)
      : list(list), layout(layout), paint(paint), characters(layout.Characters()) {}

  void Marks() {
    ForEachRun([&](int i) { return characters[i].format.mark; },
               [&](Rect rect, const TextCharacter& first, Color color) {
                 // At an em of 10, the mark starts 0.8 earlier and is 1.6 wider. The first
                 // character's em serves for the whole stretch.
                 rect.min.x -= kMarkOverhang * first.em;
                 rect.size.x += 2 * kMarkOverhang * first.em;
                 list.AddRounded(rect, {.radii = CornerRadii::All(kMarkRadius * first.em)}, color);
               });
  }

  void Underlines() {
    ForEachRun(
        [&](int i) {
          return characters[i].format.underline ? std::optional(Ink(i)) : std::nullopt;
        },
        [&](const Rect& rect, const TextCharacter& first, Color color) {
          // At an em of 10, the line reaches from 1.9 to 1.2 below the baseline.
          const float thickness = kUnderlineThickness * first.em;
          list.AddRounded(
              {{rect.min.x, first.baseline - kUnderlineDrop * first.em}, {rect.size.x, thickness}},
              {.radii = CornerRadii::All(thickness)}, color);
        });
  }

  /// In the characters' own colours, unless one is given.
  void Glyphs(std::optional<Color> color, Vec2 shift, float outline) {
    for (const TextGlyph& glyph : layout.Glyphs()) {
      const TextCharacter& character = characters[glyph.character];
      const Color tint = Faded(color.value_or(Ink(glyph.character)), glyph.character);
      // An em of zero must not reach the division below.
      if (tint.a <= 0 || character.em <= 0) continue;

      const bool thicken = character.format.bold && glyph.font == Typeface::Handwriting;
      // The outline is given in the text's unit and the atlas wants ems: 0.5 at an em of 10 is
      // 0.05.
      const float spread = outline / character.em + (thicken ? kHandwritingBoldSpread : 0);
      // The reference holds only until the next `Find`, so it is used up within this round of the
      // loop.
      const AtlasGlyph& picture = GlyphAtlas::Shared().Find(
          glyph.font, glyph.id, character.em * paint.pixelsPerUnit, spread);
      if (!picture.page) continue;

      const Vec2 pen = Vec2(character.rect.min.x, Snapped(character.baseline)) + shift;
      const Rect rect{pen + (glyph.offset + picture.rect.min) * character.em,
                      picture.rect.size * character.em};
      list.AddQuad(rect, tint, {.texture = picture.page}, picture.uv);
    }
  }

 private:
  Color Ink(int character) const {
    // Made opaque because `Faded` multiplies the paint's alpha in; otherwise 0.5 would count twice
    // and give 0.25.
    return characters[character].format.color.value_or(paint.color.WithAlpha(1));
  }

  Color Faded(Color color, int character) const {
    // Characters beyond the end of `alphas` are shown in full.
    const float own = character < Count(paint.alphas) ? paint.alphas[character] : 1;
    return color.WithAlpha(color.a * paint.color.a * own);
  }

  float Snapped(float y) const {
    const Mat4& matrix = list.Transform();
    // Snapping makes sense only where a line stays level, and the division below needs a scale
    // that is not zero.
    const bool upright = matrix[0].y == 0 && matrix[1].y != 0;
    if (!paint.snapToPixels || !upright) return y;
    // Rounds in the transformed space and goes back: with scale 2 and offset 0.5, 3.1 becomes 6.7,
    // then 7, and returns as 3.25.
    return (std::round(y * matrix[1].y + matrix[3].y) - matrix[3].y) / matrix[1].y;
  }

  /// Draws each stretch of a line to which `colorOf` gives one colour.
  void ForEachRun(auto colorOf, auto draw) {
    // Compares colours after fading, so a stretch also ends where the characters' alphas differ.
    const auto faded = [&](int i) -> std::optional<Color> {
      const std::optional<Color> color = colorOf(i);
      return color ? std::optional(Faded(*color, i)) : std::nullopt;
    };
    for (const TextSpan& line : layout.Lines()) {
      int lineEnd = line.first + line.count;
      // Blanks at the end of a line are left out, as they may hang past the box; on the last line
      // they are kept.
      const bool wrapped = lineEnd < Count(characters);
      while (wrapped && lineEnd > line.first && !characters[lineEnd - 1].visible)
        --lineEnd;
      for (int first = line.first; first < lineEnd;) {
        const std::optional<Color> color = faded(first);
        int end = first + 1;
        while (end < lineEnd && faded(end) == color)
          ++end;
        if (color) draw(layout.RectOf({first, end - first}), characters[first], *color);
        first = end;
      }
    }
  }

  DrawList& list;
  const TextLayout& layout;
  const TextPaint& paint;
  std::span<const TextCharacter> characters;
};

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint) {
  // Written as a negation so that a scale that is not a number is turned away as well.
  if (paint.color.a * list.Alpha() <= 0 || !(paint.pixelsPerUnit > 0)) return;
  const TextEffects& effects = paint.effects;
  Painter painter(list, layout, paint);
  if (paint.silhouette) {
    // A single pass in one colour, grown by the outline, so that overlapping layers do not add up.
    painter.Glyphs(paint.color.WithAlpha(1), Vec2(0), effects.outlineWidth);
    return;
  }
  painter.Marks();
  painter.Underlines();
  if (effects.shadowColor.a > 0) {
    // Grown like the outline, so that the shadow has the shape of the outlined text.
    painter.Glyphs(effects.shadowColor, effects.shadowOffset, effects.outlineWidth);
  }
  if (effects.outlineWidth > 0) painter.Glyphs(effects.outlineColor, Vec2(0), effects.outlineWidth);
  painter.Glyphs(std::nullopt, Vec2(0), 0);
}

}  // namespace brinko
