/*
 * Hands the running game to the shared room player, which does the waiting, the choosing and the
 * dragging.
 */
#include "games/space_time/location_concepts/location_concepts.h"
#include "tests/players/space_time/room_player.h"

namespace brinko::space_time {
namespace {

const drive::Player kPlayer({"MAT_VIS_Identify_Location_Concepts"}, [](drive::Play& play) {
  DragInRoom(play, play.Find<Challenge_MAT_VIS_Identify_Location_Concepts>());
});

}  // namespace
}  // namespace brinko::space_time
