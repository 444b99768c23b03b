#pragma once

#include <concepts>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"

namespace brinko {
class Camera;
class Canvas;
class Label;
class Scene;
class Sprite;
}  // namespace brinko

// The builders' styles, which a game that sets them includes from the theme.
namespace brinko::theme {
enum class Backdrop;
struct GridStyle;
struct PillStyle;
struct Place;
}  // namespace brinko::theme

namespace brinko::kit {

class Dealer;
class TurnGame;

/// What a game's scene starts from: a backdrop, a canvas, and on it the area that is free to play
/// in.
class Board final {
 public:
  Board(Scene& scene, theme::Backdrop backdrop);

  Camera& camera;
  /// Fills the screen, and holds the game's component.
  Canvas& canvas;
  /// Between the banner and the level bar: at least 180 by 255 design units. Its canvas group shows
  /// and locks the board.
  Object& area;

  template <class Game>
  Game& Add() const {
    Game& game = Holder().Add<Game>();
    if constexpr (std::derived_from<Game, TurnGame>) Seat(game);
    return game;
  }

  /// A text on a drop zone; the zone is the label's parent.
  Label& DropText(const theme::Place& place, float size = 15) const;
  /// A grid that deals pills, or cards, which are not yet pieces or buttons: make the dealer's
  /// `model` one.
  Dealer& Pills(const theme::Place& place, const theme::GridStyle& grid) const;
  Dealer& Pills(const theme::Place& place, const theme::GridStyle& grid,
                const theme::PillStyle& style) const;
  Dealer& Cards(const theme::Place& place, const theme::GridStyle& grid) const;

 private:
  /// The canvas's object, which holds the game.
  Object& Holder() const;
  /// Gives a turn game the canvas and the board's canvas group.
  void Seat(TurnGame& game) const;
};

/// Letters a pill, or any other thing of the theme with a "Text".
void SetText(Object& object, Text text);
/// Colours a pill, and gives its text the colour that reads best on that.
void SetColor(Object& pill, Color color);
/// Gives a card its "Picture".
void SetPicture(Object& card, Asset<Sprite> picture);

}  // namespace brinko::kit
