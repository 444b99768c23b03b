#pragma once

#include "games/space_time/room/room_game.h"
#include "platform/render/camera.h"
#include "tools/drive/app_driver.h"

namespace brinko::space_time {

/// Drags the thing asked for, where it was put, out of the drop box and back onto it.
inline void DropAgain(drive::AppDriver& driver, const RoomGame& game) {
  const Ref<Object> thing =
      std::ranges::find(game.temporalObjects, game.question.objectId, &RoomObject::id)->obj;
  const Vec3 rest = game.CurrentPlace().LevelOf(game.question.location).rest;
  const Vec2 to(Camera::Main()->WorldToScreen(rest + Vec3(0, 0.15f, 0)));
  const Vec2 from(Camera::Main()->WorldToScreen(thing->Position() + Vec3(0, 0.14f, 0)));
  driver.Press(from);
  driver.MoveTo(from + Vec2(0, -300), 0.3f);
  driver.MoveTo(to, 0.3f);
  driver.Release();
  driver.Wait(0.5f);
}

}  // namespace brinko::space_time
