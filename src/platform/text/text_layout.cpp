/*
 * Shapes a text into glyphs, breaks it into lines and gives each character a rectangle in a box.
 * `Set` shapes again only when the text, the font or the reading of tags changes: shaped measures
 * are in ems, so a new size needs only new lines. `Arrange` then chooses the size and places the
 * lines, and the point and caret queries read the rectangles it leaves. Lines are flowed downwards
 * from the top, but placed in a box whose y grows upwards.
 */
#include "platform/text/text_layout.h"

#include <unicode/uchar.h>

#include <limits>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/unicode.h"
#include "platform/text/font.h"

namespace brinko {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was sized from its own preferred size.
constexpr float kSlack = 0.01f;
constexpr float kBestFitStep = 0.25f;
constexpr char32_t kNoBreakSpace = 0xA0;

bool IsBlank(char32_t code) {
  return code <= ' ' || code == kNoBreakSpace;
}

// Handwriting gives way to print for each visible character it lacks. Blanks stay with it
// regardless, so that a line break does not end a run. Bold does not change the typeface of
// handwriting.
Typeface FontFor(const TextCharacter& character, Typeface base) {
  if (base == Typeface::Handwriting && Font::Get(base).Has(character.code)) return base;
  if (base == Typeface::Handwriting && !character.visible) return base;
  const bool bold = character.format.bold || base == Typeface::PrintBold;
  return bold ? Typeface::PrintBold : Typeface::Print;
}

/// 0 for left and top, 1 for right and bottom.
Vec2 AlignmentShare(TextAlign align) {
  // The alignments count row by row, three to a row: index 5 is column 2 of row 1, which gives (1,
  // 0.5), the right edge at half height.
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) * 0.5f;
}

/// Distances along a line count for less, so that a point beside a line stays with that line.
float Remoteness(const Rect& rect, Vec2 point) {
  // The gap is zero inside the rectangle. A point 500 to the side of one line but level with it
  // scores 500, and a line only 1 above or below it scores 1000.
  const Vec2 gap = glm::max(glm::max(rect.min - point, point - rect.Max()), Vec2(0));
  return gap.x + gap.y * 1000;
}

}  // namespace

struct TextLayout::Line {
  TextSpan span;
  /// Without the spaces at its end.
  float width = 0;
  // The largest em on the line, blanks included; it sets the line's height.
  float em = 0;
  /// Down from the top of the first line.
  float baseline = 0;
  bool splitsWord = false;
};

struct TextLayout::Flow {
  std::vector<Line> lines;
  Vec2 size{0};
  bool splitsWord = false;
};

bool TextLayout::Set(std::string_view newText, const TextStyle& newStyle) {
  if (newText == text && newStyle == style) return false;
  // Compared before the old values are overwritten.
  const bool reshape =
      newText != text || newStyle.font != style.font || newStyle.richText != style.richText;
  text = newText;
  style = newStyle;
  // Without a box, the next `Arrange` does its work even if it is given the same one as before.
  box.reset();
  preferredWidth.reset();
  heightForWidth.reset();
  if (reshape) Shape();
  return true;
}

void TextLayout::Shape() {
  Markup markup = Markup::Parse(text, style.richText);
  links = std::move(markup.links);
  characters.assign(markup.characters.size(), {});
  glyphs.clear();
  for (int i = 0; i < Count(characters); ++i) {
    // Copies only the part that the markup knows; the advance stays 0 for `ShapeRun` to add to.
    static_cast<MarkedCharacter&>(characters[i]) = markup.characters[i];
    characters[i].visible = !IsBlank(characters[i].code);
  }

  // Only a change of font ends a run, so handwriting stays joined across changes of colour.
  for (int first = 0; first < Count(characters);) {
    const Typeface font = FontFor(characters[first], style.font);
    int end = first + 1;
    while (end < Count(characters) && FontFor(characters[end], style.font) == font)
      ++end;
    ShapeRun({first, end - first}, font);
    first = end;
  }
}

void TextLayout::ShapeRun(TextSpan run, Typeface font) {
  std::u32string codes;
  for (const TextCharacter& character : Characters().subspan(run.first, run.count)) {
    // One code goes in for each character, so the shaper's indices stay indices into the run.
    // Blanks go in as spaces, so a tab needs no glyph of its own.
    codes += character.visible ? character.code : U' ';
  }
  for (const ShapedGlyph& glyph : Font::Get(font).Shape(codes)) {
    const int index = run.first + glyph.character;
    TextCharacter& character = characters[index];
    // A line break keeps an advance of 0 and so takes no width.
    if (character.code == '\n' || character.code == '\r') continue;
    if (glyph.id == 0) {
      LogWarning("No font has the character U+{:04X}", static_cast<uint32_t>(character.code));
      continue;
    }
    if (character.visible) {
      // The advance so far is added because a character may consist of several glyphs, side by
      // side.
      glyphs.push_back({font, glyph.id, index, glyph.offset + Vec2(character.advance, 0)});
    }
    character.advance += glyph.advance;
  }
}

TextLayout::Line TextLayout::NextLine(int first, float size, float width) const {
  Line line{.span = {first, 0}};
  std::optional<Line> atLastBreak;
  float pen = 0;
  for (int i = first; i < Count(characters); ++i) {
    const TextCharacter& character = characters[i];
    const float em = character.format.Em(size);
    const float right = pen + character.advance * em;
    // Only a visible character can overflow; spaces hang past the edge. Asking for some width
    // first lets each line take at least one character, however narrow the box, so `FlowLines`
    // comes to an end. With characters 3 wide and a width of 10, "ab cd" breaks at c, and the
    // first line keeps three characters and a width of 6.
    if (character.visible && right > width + kSlack && line.width > 0) {
      line.splitsWord = true;
      // The copy at the last break was made before the flag was set, so a split word is reported
      // only when there was no break to go back to.
      return atLastBreak.value_or(line);
    }
    pen = right + style.letterSpacing * em;
    line.span.count += 1;
    line.em = std::max(line.em, em);
    if (character.visible) line.width = right;
    if (character.code == '\n') break;

    // A hyphen allows a break only after a visible character, so the sign of "-5" stays with its
    // number.
    const bool hyphen = character.code == '-' && i > first && characters[i - 1].visible;
    if ((character.code == ' ' || character.code == '\t' || hyphen) && line.width > 0) {
      atLastBreak = line;
    }
  }
  // An empty text still gets a line with a height, for its caret.
  if (line.span.count == 0) line.em = size;
  return line;
}

TextLayout::Flow TextLayout::FlowLines(float size, float width) const {
  const float ascent = Font::Ascent(style.font);
  const float descent = Font::Descent(style.font);
  Flow flow;
  int next = 0;
  do {
    Line line = NextLine(next, size, style.wrap ? width : kUnbounded);
    line.baseline = ascent * line.em;
    if (!flow.lines.empty()) {
      const Line& above = flow.lines.back();
      // With ascent 0.8, descent 0.2, ems of 10 and a spacing of 1.5, the first baseline is at 8
      // and the second at 8 + 15 = 23.
      line.baseline = above.baseline + (descent * above.em + ascent * line.em) * style.lineSpacing;
    }
    flow.size = {std::max(flow.size.x, line.width), line.baseline + descent * line.em};
    flow.splitsWord |= line.splitsWord;
    flow.lines.push_back(line);
    next += line.span.count;
  } while (next < Count(characters));
  return flow;
}

// Searches by halves in steps above `minSize`, on the premise that whatever fits still fits when
// smaller. From 10 to 12 there are 8 steps, and the first try is step 4, size 11. The smallest
// size is taken untested if nothing larger fits. Needs the box to be set.
float TextLayout::BestSize() const {
  const auto fits = [&](float size) {
    const Flow flow = FlowLines(size, box->size.x);
    return !flow.splitsWord && flow.size.x <= box->size.x + kSlack &&
           flow.size.y <= box->size.y + kSlack;
  };
  const float largest = style.maxSize > 0 ? style.maxSize : style.fontSize;
  if (largest <= style.minSize || fits(largest)) return largest;

  int fitting = 0;
  int tooLarge = CeilToInt((largest - style.minSize) / kBestFitStep);
  while (tooLarge - fitting > 1) {
    const int middle = (fitting + tooLarge) / 2;
    (fits(style.minSize + middle * kBestFitStep) ? fitting : tooLarge) = middle;
  }
  return style.minSize + fitting * kBestFitStep;
}

bool TextLayout::Arrange(const Rect& newBox) {
  if (box == newBox) return false;
  box = newBox;
  usedSize = style.bestFit ? BestSize() : style.fontSize;
  const Flow flow = FlowLines(usedSize, box->size.x);
  const Vec2 share = AlignmentShare(style.align);
  const Vec2 spare = box->size - flow.size;
  // The vertical share counts from the top, so it is turned round: with 60 to spare, top alignment
  // lifts the extent by 60. Spare room is negative for a text that overflows, so a centred one
  // spills over evenly.
  extent = {box->min + spare * Vec2(share.x, 1 - share.y), flow.size};

  const float ascent = Font::Ascent(style.font);
  const float descent = Font::Descent(style.font);
  lines.clear();
  for (const Line& line : flow.lines) {
    const float baseline = extent.Max().y - line.baseline;
    // Each line is aligned by its own width; the cell then moves along it, from character to
    // character.
    Rect cell{{box->min.x + (box->size.x - line.width) * share.x, baseline - descent * line.em},
              {0, (ascent + descent) * line.em}};
    for (TextCharacter& character :
         std::span(characters).subspan(line.span.first, line.span.count)) {
      character.em = character.format.Em(usedSize);
      character.line = Count(lines);
      character.baseline = baseline;
      character.rect = cell;
      character.rect.size.x = (character.advance + style.letterSpacing) * character.em;
      cell.min.x += character.rect.size.x;
    }
    endCaret = cell;
    lines.push_back(line.span);
  }
  // A line break at the very end starts no line in `FlowLines`, so the caret is moved down to
  // where the next line would begin.
  if (!characters.empty() && characters.back().code == '\n') {
    endCaret.min = {box->min.x + box->size.x * share.x,
                    endCaret.min.y - endCaret.size.y * style.lineSpacing};
  }
  return true;
}

float TextLayout::PreferredWidth() const {
  if (!preferredWidth) preferredWidth = FlowLines(style.fontSize, kUnbounded).size.x;
  return *preferredWidth;
}

float TextLayout::PreferredHeight(float width) const {
  // Only the last width asked for is remembered.
  if (!heightForWidth || heightForWidth->x != width) {
    heightForWidth = Vec2(width, FlowLines(style.fontSize, width > 0 ? width : kUnbounded).size.y);
  }
  return heightForWidth->y;
}

std::vector<TextSpan> TextLayout::Words() const {
  std::vector<TextSpan> words;
  bool inWord = false;
  for (int i = 0; i < Count(characters); ++i) {
    const char32_t code = characters[i].code;
    // An apostrophe continues a word but cannot start one, so "don't" is one word.
    const bool belongs = u_isalnum(static_cast<UChar32>(code)) || (inWord && code == '\'');
    if (belongs && !inWord) words.push_back({i, 0});
    if (belongs) words.back().count += 1;
    inWord = belongs;
  }
  return words;
}

Rect TextLayout::RectOf(TextSpan span) const {
  if (span.count <= 0) return CaretRect(span.first);
  // Starts inside out, so that the first character sets both corners.
  Vec2 min(kUnbounded);
  Vec2 max(-kUnbounded);
  for (int i = span.first; i < span.first + span.count; ++i) {
    min = glm::min(min, At(characters, i).rect.min);
    max = glm::max(max, characters[i].rect.Max());
  }
  return {min, max - min};
}

std::string TextLayout::TextOf(TextSpan span) const {
  std::u32string codes;
  for (int i = span.first; i < span.first + span.count; ++i)
    codes += At(characters, i).code;
  return EncodeUtf8(codes);
}

int TextLayout::CharacterAt(Vec2 point) const {
  const int nearest = NearestCharacter(point);
  return nearest >= 0 && characters[nearest].rect.Contains(point) ? nearest : -1;
}

int TextLayout::NearestCharacter(Vec2 point) const {
  int nearest = -1;
  float least = kUnbounded;
  for (int i = 0; i < Count(characters); ++i) {
    const float remoteness = Remoteness(characters[i].rect, point);
    // The first of several equally near characters wins.
    if (!characters[i].visible || remoteness >= least) continue;
    nearest = i;
    least = remoteness;
  }
  return nearest;
}

int TextLayout::LinkAt(Vec2 point) const {
  for (const TextCharacter& character : characters) {
    // Goes by rectangles alone, so a space within a link finds it too.
    if (character.format.link >= 0 && character.rect.Contains(point)) return character.format.link;
  }
  return -1;
}

Rect TextLayout::CaretRect(int position) const {
  if (position >= Count(characters)) return endCaret;
  const Rect& rect = At(characters, position).rect;
  return {rect.min, {0, rect.size.y}};
}

int TextLayout::NearestCaretPosition(Vec2 point) const {
  int nearest = 0;
  // Runs one past the last character, to the caret at the end.
  for (int i = 1; i <= Count(characters); ++i) {
    if (Remoteness(CaretRect(i), point) < Remoteness(CaretRect(nearest), point)) nearest = i;
  }
  return nearest;
}

}  // namespace brinko
