/*
 * Makes one move per call, in a fixed order: the play button first, then the waste on an animal,
 * then a piece of the seabed. Everything ends in a drag to the same basket, and nothing is dragged
 * while the basket is being cleaned or the oxygen is out.
 */
#include "games/nature/ocean/ocean.h"
#include "platform/ui/button.h"
#include "tests/players/nature/look_around.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_KIN_Recycle_Ocean_1 {
namespace {

using Game = Challenge_NAT_KIN_Recycle_Ocean_1;

bool Takes(const DragWasteObject& piece) {
  // A piece still held, dropped or partway through its interpolation is left for a later call.
  return piece.initialized && piece.canDrag && !piece.dropped && !piece.isDragging &&
         piece.interpolator == 0;
}

const drive::Player kPlayer({"NAT_KIN_Recycle_Ocean_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.playButton->object->IsActive()) {
    if (drive::IsReady(game.playButton->object)) play.driver.Tap(game.playButton->object);
    return;
  }
  if (game.cleaningBasket || game.oxygenEmpty) return;
  if (game.animalWaste && Takes(*game.animalWaste)) {
    play.driver.Moment("rescue");
    play.driver.Drag(game.animalWaste->object, game.basket);
    return;
  }
  if (!game.gyroOn) return;
  for (const Ref<DragWasteObject>& piece : game.wasteDragScr) {
    if (!piece || piece->isWasteOnAnimal || !Takes(*piece)) continue;
    // Only the first piece that can be taken is tried, with up to six turns to bring it into
    // reach.
    for (int drag = 0; drag < 6 && !drive::TouchPoint(*piece->object); ++drag)
      nature_players::TurnTowards(play.driver, *game.cameraEye, piece->object->Position(),
                                  {0.5f, 0.6f});
    // The view stays turned, so the next call goes on from here.
    if (!drive::TouchPoint(*piece->object)) return;
    play.driver.Moment(fmt::format("seabed{}", game.level + 1));
    play.driver.Drag(piece->object, game.basket);
    return;
  }
});

}  // namespace
}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
