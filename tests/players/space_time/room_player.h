#pragma once

#include "games/space_time/room/room_game.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {

/// Once the camera has come to the place, drags the thing asked for, or another one for a
/// mistake, onto the level asked for.
void DragInRoom(drive::Play& play, const RoomGame& game);

}  // namespace brinko::space_time
