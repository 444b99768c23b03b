#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"
#include "platform/scene/tween.h"
#include "platform/text/text_style.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// One letter of a word that is laid out letter by letter, coloured by syllable.
class Count_Syllables_Letter final : public Component, public PointerDownHandler {
 public:
  /// With the tile's syllable.
  Event<const Text&> onTouch;
  /// Its width, in design units.
  float size = 22;

  /// Shows the letter as a capital, except an i. `x` is in design units; a layout overrides it.
  void Set(const Text& letter, float x, Color letterColor, Text syllable,
           std::optional<Typeface> font = {});
  const Text& GetSylGroup() const { return sylGroup; }
  Color GetColor() const { return color; }

  /// Swells and settles within a second.
  void AnimateOnTouch();
  void DisableRaycasts();

  void Wake() override;
  void OnPointerDown(const PointerEvent&) override { onTouch.Emit(sylGroup); }

 private:
  Text sylGroup;
  Color color = kWhite;
  Vec3 initialScale{1};
};

using LetterTiles = std::vector<Ref<Count_Syllables_Letter>>;

/// A tile 40 design units high, whose letters suit the widths that `Set` gives.
Count_Syllables_Letter& AddLetterTile(Object& parent);

/// Springs to 1.2 times `rest` and back, in a second.
void SpringPulse(Object& object, Vec3 rest);

}  // namespace brinko
