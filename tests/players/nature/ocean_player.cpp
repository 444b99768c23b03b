#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/nature/ocean/ocean.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_KIN_Recycle_Ocean_1 {
namespace {

using Game = Challenge_NAT_KIN_Recycle_Ocean_1;

/// Drags the view part of the way toward a point.
void TurnTowards(drive::Driver& driver, const Object& eye, Vec3 point) {
  const Camera& camera = *eye.Get<Camera>();
  const Vec3 way = Normalized(point - eye.Position());
  const float yaw = std::atan2(way.x, way.z) - std::atan2(-eye.Right().z, eye.Right().x);
  const float pitch = -std::asin(way.y) - std::atan2(-eye.Forward().y, eye.Up().y);
  const Vec2 degrees{-MathUtils::FixAngle(yaw * kRadToDeg), pitch * kRadToDeg};
  const Vec2 middle = camera.ViewportToScreen({0.5f, 0.6f, 0});
  const float reach = middle.x * 0.8f;
  driver.DragAt(middle,
                middle + glm::clamp(degrees / eye.Get<NoGyro>()->speed_multiplier, -reach, reach));
}

bool Takes(const DragWasteObject& piece) {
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
    for (int drag = 0; drag < 6 && !drive::TouchPoint(*piece->object); ++drag)
      TurnTowards(play.driver, *game.cameraEye, piece->object->Position());
    if (!drive::TouchPoint(*piece->object)) return;
    play.driver.Moment(fmt::format("seabed{}", game.level + 1));
    play.driver.Drag(piece->object, game.basket);
    return;
  }
});

}  // namespace
}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
