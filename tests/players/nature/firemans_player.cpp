/*
 * Puts out one fire per call, and only while the game is playing and asking. The first spot still
 * burning is taken; the view is dragged round to it, and then the middle of the screen is held to
 * spray.
 */
#include "games/nature/firefighters/firemans.h"
#include "platform/render/camera.h"
#include "tests/players/nature/look_around.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_VIS_Firemans_1 {
namespace {

using Game = Challenge_NAT_VIS_Firemans_1;

/// Turns the view until the fire is in the middle, and sprays it.
void Spray(drive::Play& play, const Game& game, const FireSpot& spot) {
  const Object& eye = *game.cameraEye;
  const Vec2 middle = eye.Get<Camera>()->ViewportToScreen({0.5f, 0.5f, 0});
  // Ten drags at most; if the fire is still off centre after them, the spray goes ahead anyway.
  for (int drag = 0; drag < 10; ++drag) {
    const Vec2 degrees = nature_players::Offset(eye, spot.object->Position());
    // Less room is allowed across than up and down: 3 across and 7 down stops the turning, 5
    // across does not.
    if (std::abs(degrees.x) < 4 && std::abs(degrees.y) < 8) break;
    nature_players::TurnTowards(play.driver, eye, spot.object->Position(), {0.5f, 0.5f});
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
