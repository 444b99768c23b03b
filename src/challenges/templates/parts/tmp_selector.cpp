/*
 * Turns pointer events into stretches of character positions, and draws marks, hints and the live
 * selection as colour tags in the label. `originText` stays free of these tags, and Show rebuilds
 * the label from it at each change, so positions keep their meaning whatever is highlighted. A
 * press sets `selectionStart`, drags move `selectionEnd`, and the release reports the ordered pair
 * through the callback. Marks are not made here on release: the callback's owner decides and calls
 * MarkText.
 */
#include "challenges/templates/parts/tmp_selector.h"

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/text/text_layout.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

bool Covers(const std::vector<TMP_Selector::Stretch>& stretches, int position) {
  return std::ranges::any_of(stretches, [position](const auto& stretch) {
    return stretch.first <= position && position <= stretch.last;
  });
}

}  // namespace

void TMP_Selector::Wake() {
  // Adopts what the label already says, unless SetText has been called before.
  if (originText.IsEmpty()) SetText(object->Get<Label>()->text);
}

void TMP_Selector::SetText(Text text) {
  // Stopped first, or the blinking would go on to light the old text's stretches in the new one.
  hint.Stop();
  marks.clear();
  markColors.clear();
  selectionStart = -1;
  originText = std::move(text);
  // With the marks gone this puts the plain text in the label, and the mapping below is read from
  // that layout.
  Show({});
  charMapping.clear();
  for (const TextCharacter& character : object->Get<Label>()->Layout().Characters()) {
    charMapping.push_back(character.sourceIndex);
  }
}

void TMP_Selector::MarkText(int first, int last) {
  marks.push_back({first, last});
  // Runs parallel to `marks`: Show finds a mark's colour by the mark's index.
  markColors.push_back(selectionColor);
  Show({});
}

bool TMP_Selector::Marked(int position) const {
  return Covers(marks, position);
}

void TMP_Selector::SetHL(std::vector<Stretch> stretches) {
  RunInstead(*this, hint, Blink(std::move(stretches)));
}

// Runs until its handle is stopped. The stretches come by value, so they live in the coroutine
// across the waits.
Task TMP_Selector::Blink(std::vector<Stretch> stretches) {
  while (true) {
    Show(stretches);
    co_await Seconds(1);
    Show({});
    co_await Seconds(1);
  }
}

void TMP_Selector::OnPointerDown(const PointerEvent& event) {
  selectionStart = PositionAt(event.position);
  hint.Stop();
  // Shows the pressed character as a selection at once, which also wipes a hint that was lit.
  OnDrag(event);
}

void TMP_Selector::OnDrag(const PointerEvent& event) {
  if (selectionStart < 0) return;
  selectionEnd = PositionAt(event.position);
  const Stretch live = Selection();
  // Both ends are included, so a mark at 5 to 8 is crossed by a selection from 8 to 12. Such a
  // selection is not drawn, but its release is still reported.
  const bool crossesMark = std::ranges::any_of(
      marks, [live](Stretch mark) { return mark.first <= live.last && live.first <= mark.last; });
  Show(crossesMark ? std::vector<Stretch>() : std::vector{live});
}

void TMP_Selector::OnPointerUp(const PointerEvent& event) {
  if (selectionStart < 0) return;
  selectionEnd = PositionAt(event.position);
  const Stretch selection = Selection();
  // Ended before the callback runs, so the callback finds no selection under way and may set a new
  // text.
  selectionStart = -1;
  Show({});
  if (!locked && onSelectionEnd) onSelectionEnd(selection.first, selection.last);
}

int TMP_Selector::PositionAt(Vec2 pixel) const {
  const int character = object->Get<Label>()->NearestCharacter(pixel);
  return character < 0 ? -1 : At(charMapping, character);
}

TMP_Selector::Stretch TMP_Selector::Selection() const {
  // A drag to the left from 9 to 4 also gives 4 to 9.
  return {std::min(selectionStart, selectionEnd), std::max(selectionStart, selectionEnd)};
}

// Walks the text once and writes a tag only where the colour changes: with 1 to 2 lit in "cats",
// it opens before the "a" and closes before the "s". A mark wins over a highlight, and the earlier
// of two overlapping marks wins.
void TMP_Selector::Show(const std::vector<Stretch>& highlights) {
  std::string shown;
  std::optional<Color> open;
  int position = 0;
  for (const Text& character : originText.Characters()) {
    std::optional<Color> lit;
    const auto mark = std::ranges::find_if(marks, [position](Stretch stretch) {
      return stretch.first <= position && position <= stretch.last;
    });
    if (mark != marks.end()) {
      lit = markColors[mark - marks.begin()];
    } else if (Covers(highlights, position)) {
      lit = selectionColor;
    }
    if (lit != open) {
      if (open) shown += "</mark>";
      if (lit) shown += fmt::format("<mark=#{}>", lit->ToHex());
    }
    open = lit;
    shown += character.Utf8();
    ++position;
  }
  // A colour that runs up to the last character is still open here.
  object->Get<Label>()->text = open ? shown + "</mark>" : shown;
}

TMP_Selector& AddSelectableText(Object& parent, const theme::Place& place, float size) {
  Label& label =
      theme::AddLabel(parent, "Text", {}, place, {.size = size, .align = TextAlign::Left});
  label.takesTouches = true;
  label.richText = true;
  label.lineSpacing = 1.25f;
  return label.object->Add<TMP_Selector>();
}

}  // namespace brinko
