/*
 * Builds the common parts of a game's scene and the drop zones, pills and cards on it. The
 * constructor lays the backdrop, canvas and play area; the builders then add to the area, and the
 * free functions change a piece by the names of its children.
 */
#include "challenges/kit/board.h"

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/theme.h"

namespace brinko::kit {
namespace {

// Design units kept free above and below the area. On a canvas 600 high the area is 600 - 100 =
// 500 high and its centre moves by (28 - 72) / 2 = -22, which leaves 50 + 22 = 72 above and 50 -
// 22 = 28 below.
constexpr float kBannerRoom = 72;
constexpr float kLevelBarRoom = 28;

}  // namespace

Board::Board(Scene& scene, theme::Backdrop backdrop)
    : camera(theme::AddBackdrop(scene, backdrop)),
      canvas(Canvas::CreateOverlay("Canvas")),
      area(theme::AddBox(
          *canvas.object, "Board",
          {.h = -kBannerRoom - kLevelBarRoom, .dy = (kLevelBarRoom - kBannerRoom) / 2})) {
  // Added before any game, since Seat looks it up.
  area.Add<CanvasGroup>();
}

Object& Board::Holder() const {
  return *canvas.object;
}

// Runs after the game's component is added, so its constructor cannot use the canvas or board yet.
void Board::Seat(TurnGame& game) const {
  game.canvas = canvas;
  game.board = area.Get<CanvasGroup>();
}

Label& Board::DropText(const theme::Place& place, float size) const {
  Image& zone = theme::AddDropZone(area, "Zone", place);
  zone.color = kWhite.WithAlpha(0.92f);
  return theme::AddLabel(*zone.object, "Text", {}, {.w = -12, .h = -6},
                         {.size = size, .font = Typeface::PrintBold});
}

Dealer& Board::Pills(const theme::Place& place, const theme::GridStyle& grid) const {
  return Pills(place, grid, {});
}

Dealer& Board::Pills(const theme::Place& place, const theme::GridStyle& grid,
                     const theme::PillStyle& style) const {
  Object& holder = *theme::AddGrid(area, "Pills", place, grid).object;
  return AddDealer(theme::AddPill(holder, "Pill", {}, {}, style).object);
}

Dealer& Board::Cards(const theme::Place& place, const theme::GridStyle& grid) const {
  return AddDealer(
      theme::AddCard(*theme::AddGrid(area, "Cards", place, grid).object, "Card").object);
}

// Needs a child named "Text" with a label, which the zone of DropText has too.
void SetText(Object& object, Text text) {
  object.Find("Text")->Get<Label>()->text = std::move(text);
}

// Replaces any text colour set before.
void SetColor(Object& pill, Color color) {
  pill.Get<Image>()->color = color;
  pill.Find("Text")->Get<Label>()->color = theme::TextOn(color);
}

void SetPicture(Object& card, Asset<Sprite> picture) {
  card.Find("Picture")->Get<Image>()->sprite = std::move(picture);
}

}  // namespace brinko::kit
