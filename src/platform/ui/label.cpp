/*
 * Shapes, measures, queries and paints a label's text. Position queries and drawing go through
 * `Layout`, which hands the present text and style to one cached `TextLayout` and then arranges it
 * in the object's rectangle, so that no setter has to invalidate anything. Layouts ask `Measure`,
 * which notes what it measured; `LateUpdate` compares that note with the present state and asks
 * for a new layout when they differ.
 */
#include "platform/ui/label.h"

#include "platform/render/draw_list.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/queries.h"

namespace brinko {
namespace {

/// In ems.
constexpr float kCaretWidth = 0.08f;

}  // namespace

Label::Shaping::Shaping() : layout(std::make_unique<TextLayout>()) {}

Label::Shaping::Shaping(const Shaping& other)
    : layout(std::make_unique<TextLayout>(*other.layout)) {}

// Assigns into the existing `TextLayout`, so references that `Layout` gave out stay valid. As the
// copies are declared, there is no implicit move: a moved label copies too, and `layout` is never
// null.
Label::Shaping& Label::Shaping::operator=(const Shaping& other) {
  *layout = *other.layout;
  return *this;
}

// Defined here because `unique_ptr` needs the complete `TextLayout` to delete it.
Label::Shaping::~Shaping() = default;

Label::Label(Text text, float fontSize, Color color) : text(std::move(text)) {
  this->fontSize = fontSize;
  this->color = color;
}

Text Label::PlainText() const {
  return richText ? Text(StripTags(text)) : text;
}

void Label::SetCharacterAlpha(int character, float alpha) {
  // New entries in between are opaque: setting character 2 to 0.5 in an empty list gives 1, 1,
  // 0.5.
  if (character >= Count(characterAlphas)) characterAlphas.resize(character + 1, 1);
  At(characterAlphas, character) = alpha;
}

TextLayout& Label::Shaped() const {
  shaping.layout->Set(text, *this);
  return *shaping.layout;
}

const TextLayout& Label::Layout() const {
  Rect box = object->MakeRect().LocalRect();
  // Moves the box but keeps its size, so scrolling does not change the width to wrap at.
  if (editing) box.min += editing->scroll;
  Shaped().Arrange(box);
  return *shaping.layout;
}

float Label::UsedFontSize() const {
  return Layout().UsedSize();
}

float Label::PreferredWidth() const {
  return Shaped().PreferredWidth();
}

float Label::PreferredHeight() const {
  return Shaped().PreferredHeight(object->MakeRect().Width());
}

int Label::Find(int (TextLayout::*search)(Vec2) const, Vec2 pixel) const {
  const std::optional<Vec2> point = Ui::ScreenToLocal(*object, pixel);
  return point ? (Layout().*search)(*point) : -1;
}

int Label::CharacterAt(Vec2 pixel) const {
  return Find(&TextLayout::CharacterAt, pixel);
}

int Label::NearestCharacter(Vec2 pixel) const {
  return Find(&TextLayout::NearestCharacter, pixel);
}

int Label::LinkAt(Vec2 pixel) const {
  return Find(&TextLayout::LinkAt, pixel);
}

Vec3 Label::WorldCenterOf(TextSpan span) const {
  return object->ToWorld(Vec3(Layout().RectOf(span).Center(), 0));
}

Vec2 Label::ScreenCenterOf(TextSpan span) const {
  return Ui::WorldToScreen(*object, WorldCenterOf(span));
}

void Label::LateUpdate() {
  if (!measured || (measured->first == text && measured->second == *this)) return;
  // Cleared until the next `Measure`, so one change asks for one layout, not one in each frame.
  measured.reset();
  Ui::MarkLayoutDirty();
}

LayoutSize Label::Measure(Axis axis) {
  if (!measured) measured.emplace(text, *this);
  return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

TextPaint Label::PaintIn(Color shade) const {
  const auto onScreen = [this](Vec3 point) {
    return Ui::WorldToScreen(*object, object->ToWorld(point));
  };
  const Vec2 origin = onScreen(Vec3(0));
  const Ref<Canvas> canvas = Canvas::RootOf(*object);
  // The scale is the longer of one unit right and one unit up, in pixels: steps of 2 and 3 pixels
  // give 3.
  return {.color = shade,
          .effects = effects,
          .alphas = characterAlphas,
          .pixelsPerUnit = std::max(glm::distance(origin, onScreen(kRight)),
                                    glm::distance(origin, onScreen(kUp))),
          .snapToPixels = canvas && canvas->IsOverlay()};
}

void Label::Draw(DrawList& list, const Rect& rect, Color shade) {
  if (!editing) {
    PaintText(list, Layout(), PaintIn(shade));
    return;
  }
  const float caretWidth = kCaretWidth * fontSize;
  // Wider by a caret on each side, so that a caret at the very edge is not cut off. At font size
  // 10 that is 0.8 units.
  list.PushClip({rect.min - caretWidth, rect.size + 2 * caretWidth});
  PaintText(list, Layout(), PaintIn(shade));
  if (editing->caret) {
    const Rect place = Layout().CaretRect(*editing->caret);
    list.AddRounded(
        {place.min + Vec2(-caretWidth / 2, caretWidth), place.size + Vec2(1, -2) * caretWidth},
        {.radii = CornerRadii::All(caretWidth)}, shade);
  }
  list.PopClip();
}

void Label::DrawShape(DrawList& list, const Rect&, Color shade, float) {
  TextPaint paint = PaintIn(shade);
  paint.silhouette = true;
  PaintText(list, Layout(), paint);
}

}  // namespace brinko
