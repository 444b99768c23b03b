#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/nature/firefighters/firemans.h"
#include "platform/render/camera.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_VIS_Firemans_1 {
namespace {

using Game = Challenge_NAT_VIS_Firemans_1;

/// The degrees across and up from the middle of the view to a point.
Vec2 Offset(const Object& eye, Vec3 point) {
  const Vec3 way = Normalized(point - eye.Position());
  const float yaw = std::atan2(way.x, way.z) - std::atan2(-eye.Right().z, eye.Right().x);
  const float pitch = -std::asin(way.y) - std::atan2(-eye.Forward().y, eye.Up().y);
  return {MathUtils::FixAngle(yaw * kRadToDeg), pitch * kRadToDeg};
}

/// Turns the view until the fire is in the middle, and sprays it.
void Spray(drive::Play& play, const Game& game, const FireSpot& spot) {
  const Object& eye = *game.cameraEye;
  const Camera& camera = *eye.Get<Camera>();
  const Vec2 middle = camera.ViewportToScreen({0.5f, 0.5f, 0});
  const float reach = middle.x * 0.8f;
  for (int drag = 0; drag < 10; ++drag) {
    const Vec2 degrees = Offset(eye, spot.object->Position());
    if (std::abs(degrees.x) < 4 && std::abs(degrees.y) < 8) break;
    play.driver.DragAt(middle, middle + glm::clamp(Vec2(-degrees.x, degrees.y) /
                                                       eye.Get<NoGyro>()->speed_multiplier,
                                                   -reach, reach));
  }
  play.driver.Moment(fmt::format("spray{}", game.phase));
  play.driver.Press(middle);
  play.driver.Wait(1.5f);
  play.driver.Release();
}

const drive::Player kPlayer({"NAT_VIS_Firemans_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.gameState != Game::STATES::playing || !game.IsAsking()) return;
  const auto burning = std::ranges::find_if(
      game.fFire->fireSpots, [](const Ref<FireSpot>& spot) { return spot->Burns(); });
  if (burning != game.fFire->fireSpots.end()) Spray(play, game, **burning);
});

}  // namespace
}  // namespace brinko::NAT_VIS_Firemans_1
