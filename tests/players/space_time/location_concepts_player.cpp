#include "games/space_time/location_concepts/location_concepts.h"
#include "platform/render/camera.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Location_Concepts;

/// Once the camera has come to the place, drags the thing asked for, or another one for a mistake,
/// onto the level asked for.
const drive::Player kPlayer({"MAT_VIS_Identify_Location_Concepts"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  const Camera& camera = *Camera::Main();
  if (glm::distance(camera.object->Position(), game.CurrentPlace().camera) > 0.05f) return;
  std::vector<Ref<Object>> things;
  for (const RoomObject& thing : game.temporalObjects)
    things.push_back(thing.obj);
  const Vec3 rest = game.CurrentPlace().LevelOf(game.question.location).rest;
  const Vec3 pixel = camera.WorldToScreen(rest + Vec3(0, 0.15f, 0));
  play.driver.Drag(play.Choose(things, game.question.objectId), Vec2(pixel));
});

}  // namespace
}  // namespace brinko::space_time
