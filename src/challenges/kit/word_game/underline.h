#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/place.h"

namespace brinko {
class Label;
class Slider;
}  // namespace brinko

namespace brinko::kit {

/// A word or a syllable that the child underlines by dragging along under it. Only an underline
/// drawn to the word's end counts: let go short of it, it goes back.
class Underline final : public Component, public PointerUpHandler {
 public:
  Ref<Label> label;
  Ref<Slider> slider;

  /// As it is let go at the end.
  Event<Underline&> onDrawn;

  bool IsDrawn() const;
  /// Empties the underline.
  void Clear();
  /// Colours the underline.
  void SetColor(Color color);

  void OnPointerUp(const PointerEvent& event) override;
};

/// The word's label, with the underline's track below it; the whole of it takes the drag. The
/// track's ends are "Track/From" and "Track/To", for a hand that shows the way.
Underline& AddUnderline(Object& parent, std::string name, Text text, const theme::Place& place = {},
                        float size = 16);

}  // namespace brinko::kit
