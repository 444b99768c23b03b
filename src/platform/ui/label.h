#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/text/text_style.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_size.h"

namespace brinko {

class TextLayout;
struct TextPaint;
struct TextSpan;

/// Text in its object's rectangle, which it may overflow. Set `text`, `color` and the fields of
/// `TextStyle` at any time: every query sees the change at once.
class Label final : public Graphic, public TextStyle, public LayoutSource {
 public:
  /// What an input field adds: the text is clipped to the rectangle and moved within it.
  struct Editing {
    Vec2 scroll{0};
    std::optional<int> caret;
  };

  explicit Label(Text text = {}, float fontSize = 10, Color color = kBlack);

  /// May hold tags; see markup.h.
  Text text;
  TextEffects effects;
  /// By displayed character. Those beyond its end are opaque.
  std::vector<float> characterAlphas;
  std::optional<Editing> editing;

  /// For binding to events.
  void SetText(Text value) { text = std::move(value); }
  /// As a reader sees it, without tags.
  Text PlainText() const;
  void SetCharacterAlpha(int character, float alpha);

  /// Characters, words, lines and links with their rectangles, in the object's own space.
  const TextLayout& Layout() const;
  /// `fontSize`, or the size that best fit chose, in canvas units.
  float UsedFontSize() const;
  /// Without wrapping.
  float PreferredWidth() const;
  /// At the present width.
  float PreferredHeight() const;

  /// These take a screen pixel, and give an index into the layout's characters or links, or -1.
  int CharacterAt(Vec2 pixel) const;
  int NearestCharacter(Vec2 pixel) const;
  int LinkAt(Vec2 pixel) const;
  /// The middle of some displayed characters, in the world and on the screen.
  Vec3 WorldCenterOf(TextSpan span) const;
  Vec2 ScreenCenterOf(TextSpan span) const;

  void LateUpdate() override;
  LayoutSize Measure(Axis axis) override;
  void Draw(DrawList& list, const Rect& rect, Color shade) override;
  void DrawShape(DrawList& list, const Rect& rect, Color shade, float softness) override;

 private:
  TextLayout& Shaped() const;
  int Find(int (TextLayout::*search)(Vec2) const, Vec2 pixel) const;
  TextPaint PaintIn(Color shade) const;

  /// Held apart, so that a file that uses a label need not see how its text is laid out; a copy of
  /// the label copies it.
  struct Shaping {
    Shaping();
    Shaping(const Shaping& other);
    Shaping& operator=(const Shaping& other);
    ~Shaping();
    std::unique_ptr<TextLayout> layout;
  };

  mutable Shaping shaping;
  /// What a layout last measured. A label that none has measured need not watch for changes.
  std::optional<std::pair<Text, TextStyle>> measured;
};

}  // namespace brinko
