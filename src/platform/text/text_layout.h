#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/text/markup.h"
#include "platform/text/text_style.h"

namespace brinko {

/// A displayed character. Spaces and line breaks count; tags do not.
struct TextCharacter : MarkedCharacter {
  /// False for white space.
  bool visible = false;
  /// As wide as the character advances, and as high as its line.
  Rect rect;
  int line = 0;
  float baseline = 0;
  float em = 0;
  /// In ems.
  float advance = 0;
};

struct TextGlyph {
  Typeface font = Typeface::Print;
  uint32_t id = 0;
  int character = 0;
  /// From the start of the character on its baseline, in ems.
  Vec2 offset{0};
};

/// A run of displayed characters: a line, or a word of letters and digits.
struct TextSpan {
  int first = 0;
  int count = 0;
};

/// Where each character of a text goes in a box. It needs no graphics context, and redoes only
/// the work that a change calls for, so its owner can simply set it before every use.
class TextLayout final {
 public:
  /// Both say whether anything changed. The queries under them need `Arrange` after `Set`.
  bool Set(std::string_view text, const TextStyle& style);
  bool Arrange(const Rect& box);

  /// The width without wrapping, and the height in a given width. With best fit they are taken
  /// at the style's `fontSize`. They need no `Arrange`.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;

  /// The style's size, or the one that best fit chose.
  float UsedSize() const { return usedSize; }
  /// The rectangle around all lines; it may overflow the box.
  Rect Extent() const { return extent; }
  std::span<const TextCharacter> Characters() const { return characters; }
  std::span<const TextGlyph> Glyphs() const { return glyphs; }
  std::span<const TextSpan> Lines() const { return lines; }
  std::span<const TextLink> Links() const { return links; }
  std::vector<TextSpan> Words() const;
  /// The rectangle around some characters.
  Rect RectOf(TextSpan span) const;
  std::string TextOf(TextSpan span) const;

  /// These give an index, or -1. Only visible characters are found.
  int CharacterAt(Vec2 point) const;
  int NearestCharacter(Vec2 point) const;
  int LinkAt(Vec2 point) const;

  /// Where a caret stands before a character, or after the last: a rectangle of no width.
  Rect CaretRect(int position) const;
  int NearestCaretPosition(Vec2 point) const;

 private:
  struct Line;
  struct Flow;

  void Shape();
  void ShapeRun(TextSpan run, Typeface font);
  Line NextLine(int first, float size, float width) const;
  Flow FlowLines(float size, float width) const;
  float BestSize() const;

  std::string text;
  TextStyle style;
  std::optional<Rect> box;
  std::vector<TextCharacter> characters;
  std::vector<TextGlyph> glyphs;
  std::vector<TextLink> links;
  std::vector<TextSpan> lines;
  Rect extent;
  Rect endCaret;
  float usedSize = 0;

  // Layouts ask for these every frame.
  mutable std::optional<float> preferredWidth;
  mutable std::optional<Vec2> heightForWidth;
};

}  // namespace brinko
