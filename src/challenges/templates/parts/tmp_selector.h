#pragma once

#include <functional>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko {

/// Lets a child select a stretch of its object's label by dragging across it. Every position is a
/// character of the text as it was set, and a stretch includes both its ends.
class TMP_Selector final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public DragHandler {
 public:
  struct Stretch {
    int first = 0;
    int last = 0;
  };

  Color selectionColor = theme::kYellow;
  std::function<void(int first, int last)> onSelectionEnd;
  /// No selection is reported meanwhile.
  bool locked = false;

  /// Forgets the marks and the hint.
  void SetText(Text text);
  /// Marks for good in the present `selectionColor`, which a later change of colour leaves alone.
  void MarkText(int first, int last);
  bool Marked(int position) const;
  /// Blinks until the next press, in place of the hint before.
  void SetHL(int first, int last) { SetHL({Stretch{first, last}}); }
  void SetHL(std::vector<Stretch> stretches);

  void Wake() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  /// -1 in an empty text.
  int PositionAt(Vec2 pixel) const;
  Stretch Selection() const;
  void Show(const std::vector<Stretch>& highlights);
  Task Blink(std::vector<Stretch> stretches);

  Text originText;
  /// The position of each displayed character.
  std::vector<int> charMapping;
  std::vector<Stretch> marks;
  /// The colour of each mark.
  std::vector<Color> markColors;
  /// -1 unless a selection is under way.
  int selectionStart = -1;
  int selectionEnd = -1;
  TaskHandle hint;
};

/// A text to select in, with room between its lines for a finger.
TMP_Selector& AddSelectableText(Object& parent, const theme::Place& place, float size = 16);

}  // namespace brinko
