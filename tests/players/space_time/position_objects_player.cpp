/*
 * Leaves the whole move to the shared room player, giving it this game as the room.
 */
#include "games/space_time/position_objects/position_objects.h"
#include "tests/players/space_time/room_player.h"

namespace brinko::space_time {
namespace {

const drive::Player kPlayer({"LIN_VIS_Position_Objects_1"}, [](drive::Play& play) {
  DragInRoom(play, play.Find<Challenge_LIN_VIS_Position_Objects_1>());
});

}  // namespace
}  // namespace brinko::space_time
