#include "games/numbers/rings/ring_pieces.h"
#include "games/numbers/rings/rings.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::rings {
namespace {

using Game = Challenge_MAT_VIS_1_Rings;

// Taps the field when the companion aims at a tower that takes a ring, or, for a mistake, when
// it aims at none.
const drive::Player kPlayer({"MAT_VIS_1_Rings", "PK3_GME_RIN"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (game.gameStatus != Game::GAME_STATUS::Playing || !game.canTrow) return;
  const RIN_Ring& ring = *game.rinRing;
  if (ring.isFlying) return;
  const Vec2 field = Screen::Size() * Vec2(0.5f, 0.4f);
  if (!ring.niceTrow) {
    if (play.WantsMistake()) play.driver.TapAt(field);
    return;
  }
  const Ref<RIN_Tower> tower = ring.targetTower ? ring.targetTower->Get<RIN_Tower>() : nullptr;
  if (!tower || !tower->IsOpen()) return;
  // Near the middle of the tower, so that the swing keeps it under the aim until the tap lands.
  const Vec3 at = tower->object->Position() - game.companionTransform->Position();
  const Vec3 facing = game.companionTransform->Forward();
  const float apart = std::atan2(facing.x, facing.z) - std::atan2(at.x, at.z);
  if (glm::degrees(std::abs(apart)) < 2.5f) play.driver.TapAt(field);
});

}  // namespace
}  // namespace brinko::rings
