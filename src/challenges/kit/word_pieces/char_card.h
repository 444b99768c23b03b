#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"
#include "platform/scene/tween.h"
#include "theme/place.h"

namespace brinko {
class Image;
class Label;
}  // namespace brinko

namespace brinko::kit {

class Piece;

/// A card of one character that the child drags onto a zone. It is judged by the zone under the
/// finger where it is let go: a right drop is reported and the card goes; any other one is
/// reported as wrong and the card glides back to where it lay when it was pressed.
class SimpleCharCard final : public Component {
 public:
  Ref<Label> uiText;
  /// The outline, in the card's colour.
  Ref<Image> border;
  Ref<Piece> piece;

  Text charid;
  /// Whether a drop on the zone counts as right.
  bool correctOption = false;
  /// The name of the zone that is right for it.
  std::string dropTargetName;
  int positionIndex = 0;

  /// Each with the character. A press pulses the card only when something hears it.
  Event<const Text&> onTouch;
  /// After this one the card is destroyed.
  Event<const Text&> onReleaseCorrect;
  Event<const Text&> onReleaseWrong;

  /// Shows the character in a card of that colour. The card is named after `index` when that is 0
  /// or more, else after the character, and takes no touch until `SetInteractable`.
  void Set(std::string dropTarget, const Text& c, Color color, bool correct, int index);
  /// Whether it can be pressed and dragged; a card that is only shown never is.
  void SetInteractable(bool on);
  bool Interactable() const;

  void OnPress(const std::string& name);
  void OnDrop(Piece& dropped, Object& zone);
  void OnMiss();

 private:
  Tween pulse;
};

/// A white card with a coloured outline and a soft shadow, showing its character in print.
SimpleCharCard& AddCharCard(Object& parent, std::string name, const theme::Place& place = {});

/// The card's press: it swells a little and back, unless it is swelling already. Gives whether it
/// did.
bool PulseCard(Object& card, Tween& pulse);

}  // namespace brinko::kit
