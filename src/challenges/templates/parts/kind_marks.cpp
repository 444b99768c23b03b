/*
 * Ties a row of kind buttons to a text selector. AddKindMarks builds the buttons and binds them to
 * Choose, which stores the chosen kind, lights its button and recolours the selection. The other
 * methods look words up in the text and in the selector's marks. They add no marks themselves, so
 * marking a word that Taken returns is left to the caller.
 */
#include "challenges/templates/parts/kind_marks.h"

#include <algorithm>
#include <cmath>

#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko {

// `selector` must be set before the first call, and `kind` must be `kNone` or an index into
// `kinds`.
void KindMarks::Choose(int kind) {
  chosen = kind;
  selector->selectionColor = kind == kNone ? kClear : kinds[kind].color.WithAlpha(0.5f);
  for (int each = 0; each < Count(buttons); ++each) {
    buttons[each]->Get<Image>()->color = each == kind ? theme::kInk : kClear;
  }
}

TMP_Selector::Stretch KindMarks::StretchOf(const Text& text, const KindWord& word) const {
  const std::vector<int> starts = MathUtils::FindAllWords(text, word.text);
  const int first = starts.empty() ? -1 : starts.front();
  return {first, first + word.text.Length() - 1};
}

bool KindMarks::IsFound(const Text& text, const KindWord& word) const {
  return selector->Marked(StretchOf(text, word).first);
}

const KindWord* KindMarks::Taken(const Text& text, std::span<const KindWord> words, int first,
                                 int last, int slack) const {
  for (const KindWord& word : words) {
    const TMP_Selector::Stretch stretch = StretchOf(text, word);
    // With a slack of 2, a word at 10 to 14 is taken by a selection from 8 to 16, but not by one
    // from 7 to 14.
    if (word.kind == chosen && std::abs(stretch.first - first) <= slack &&
        std::abs(stretch.last - last) <= slack)
      return &word;
  }
  return nullptr;
}

const KindWord* KindMarks::Unmarked(const Text& text, std::span<const KindWord> words) const {
  if (chosen == kNone) return nullptr;
  // Goes by the order of `words`, not by where they stand in the text.
  const auto word = std::ranges::find_if(
      words, [&](const KindWord& each) { return each.kind == chosen && !IsFound(text, each); });
  return word == words.end() ? nullptr : &*word;
}

KindMarks& AddKindMarks(Object& row, std::span<const KindMarks::Kind> kinds,
                        const theme::Place& button, float textSize) {
  KindMarks& marks = row.Add<KindMarks>();
  marks.kinds = kinds;
  const float border = std::round(button.h * 0.15f);
  for (const KindMarks::Kind& kind : kinds) {
    Object& frame =
        *theme::AddPanel(row, std::string(kind.text), button, {.color = kClear, .shadow = false})
             .object;
    theme::AddPill(frame, "Color", Texts::GetTextActivities(kind.text),
                   {.w = -border, .h = -border},
                   {.color = kind.color, .size = textSize, .radius = button.h / 4});
    // The count before this button is added is its own index, so the first button binds kind 0 and
    // the second kind 1.
    frame.Add<Button>().onClick.Bind(marks, &KindMarks::Choose, Count(marks.buttons));
    marks.buttons.emplace_back(frame);
  }
  return marks;
}

}  // namespace brinko
