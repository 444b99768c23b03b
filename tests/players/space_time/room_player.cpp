/*
 * Makes one drag in a room game, once the camera has arrived.
 */
#include "tests/players/space_time/room_player.h"

#include "platform/render/camera.h"

namespace brinko::space_time {

void DragInRoom(drive::Play& play, const RoomGame& game) {
  if (!game.IsAsking()) return;
  const Camera& camera = *Camera::Main();
  // The drop point is projected through this camera, so a drag made while it travels would miss.
  if (glm::distance(camera.object->Position(), game.CameraAt(game.CurrentPlace())) > 0.05f) return;
  std::vector<Ref<Object>> things;
  for (const RoomObject& thing : game.temporalObjects)
    things.push_back(thing.obj);
  const Vec3 rest = game.CurrentPlace().LevelOf(game.question.location).rest;
  // Aims 0.15 above the resting point.
  const Vec3 pixel = camera.WorldToScreen(rest + Vec3(0, 0.15f, 0));
  play.driver.Drag(play.Choose(things, game.question.objectId), Vec2(pixel));
}

}  // namespace brinko::space_time
