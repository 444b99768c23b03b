#include "challenges/widgets/cameras/touch_cameras.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/nature/recycling/recycle.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

using Game = Challenge_NAT_KIN_1_Recycle;

/// Drags the view part of the way toward a point.
void TurnTowards(drive::Driver& driver, const Camera& camera, Vec3 point) {
  const Object& eye = *camera.object;
  const Vec3 way = Normalized(point - eye.Position());
  const float yaw = std::atan2(way.x, way.z) - std::atan2(-eye.Right().z, eye.Right().x);
  const float pitch = -std::asin(way.y) - std::atan2(-eye.Forward().y, eye.Up().y);
  const Vec2 degrees{-MathUtils::FixAngle(yaw * kRadToDeg), pitch * kRadToDeg};
  const Vec2 middle = camera.ViewportToScreen({0.5f, 0.4f, 0});
  const float reach = middle.x * 0.8f;
  driver.DragAt(middle,
                middle + glm::clamp(degrees / eye.Get<NoGyro>()->speed_multiplier, -reach, reach));
}

/// The piece nearest the middle of the view.
Ref<Trash> InView(const Game& game) {
  Ref<Trash> best;
  float most = -2;
  for (const Ref<Trash>& residue : game.residues) {
    if (!residue) continue;
    const float facing = glm::dot(Normalized(residue->object->Position() - game.main->Position()),
                                  game.main->Forward());
    if (facing > most) {
      most = facing;
      best = residue;
    }
  }
  return best;
}

void Pick(drive::Play& play, const Game& game) {
  const Ref<Trash> piece = InView(game);
  if (!piece) return;
  for (int drag = 0; drag < 8 && !drive::TouchPoint(*piece->object); ++drag)
    TurnTowards(play.driver, *game.cam, piece->object->Position());
  if (!drive::TouchPoint(*piece->object))
    TurnTowards(play.driver, *game.cam, piece->object->Position());
  play.driver.Moment(fmt::format("island{}", game.CurrentLevel() + 1));
  play.driver.Tap(piece->object);
}

void Sort(drive::Play& play, const Game& game) {
  const Trash2D& copy = *game.tr_2d;
  if (!copy.in_place) return;
  const bool wrong = play.WantsMistake();
  const auto bin = std::ranges::find_if(game.cons, [&](const Ref<Container>& container) {
    return (container->type == copy.type) != wrong;
  });
  play.driver.Moment(fmt::format("sort{}", game.CurrentLevel() + 1));
  play.driver.Drag(copy.object, (*bin)->object);
}

const drive::Player kPlayer({"NAT_KIN_1_Recycle"}, [](drive::Play& play) {
  const auto& game = play.Find<Game>();
  if (game.tr_2d) return Sort(play, game);
  if (game.TakesWaste()) Pick(play, game);
});

}  // namespace
}  // namespace brinko::NAT_KIN_1_Recycle
