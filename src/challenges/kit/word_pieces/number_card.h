#pragma once

#include <string>
#include <string_view>

#include "platform/scene/tween.h"
#include "theme/place.h"

namespace brinko {
class Image;
class Label;
}  // namespace brinko

namespace brinko::kit {

class Piece;

/// The game that deals number cards, which they answer to: it is found in the scene when a card
/// is touched, and a card with no such game in play reports nothing.
class NumberCardGame {
 public:
  /// Says the number, unless the game is saying something: then gives false.
  virtual bool PlayNumberSound(int number) = 0;
  /// The card of that number was let go on the zone named after its type.
  virtual void OptionRight(int number, std::string_view type) = 0;
  virtual void OptionWrong() = 0;

 protected:
  ~NumberCardGame() = default;
};

/// A card of one number that the child drags onto the zone named after its type. It is judged by
/// the zone under the finger where it is let go; a right drop is reported and the card goes, any
/// other one glides back to where the card lay when it was pressed.
class Sound_Consonantal_Card_Number final : public Component {
 public:
  Ref<Label> numberText;
  /// The rounded outline, child "Borders".
  Ref<Image> m_pimageBorders;
  Ref<Piece> piece;

  int number = 0;
  /// The zone that is right for it; empty for a card that has none.
  std::string type;

  /// Shows the number, with an outline of that width in design units, and can be dragged at once.
  void Set(int numb, std::string t, float borderWidth);
  void SetInteractable(bool on);
  bool Interactable() const;

  void OnPress(const std::string& name);
  void OnDrop(Piece& dropped, Object& zone);
  void OnMiss();

 private:
  Tween pulse;
};

/// The game of the scene that deals number cards, or none.
NumberCardGame* RunningNumberCardGame();

/// A yellow card with a rounded outline, showing its number in print.
Sound_Consonantal_Card_Number& AddNumberCard(Object& parent, std::string name,
                                             const theme::Place& place = {});

}  // namespace brinko::kit
