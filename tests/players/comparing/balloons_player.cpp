#include "games/comparing/balloons/balloons.h"
#include "tools/drive/play/player.h"

namespace brinko::balloons {
namespace {

using Game = Challenge_MAT_VIS_1_Balloons;

/// Touches a right balloon not yet touched, or a wrong one for a mistake.
const drive::Player kPlayer({"MAT_VIS_1_Balloons"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.TakesTouches()) return;
  Ref<Object> right;
  Ref<Object> wrong;
  for (const Ref<Balloon>& balloon : game.balloons) {
    if (balloon->correct && !balloon->touch) right = balloon->object;
    // A plain balloon in the asked colour is named but not counted in the last level.
    if (!balloon->correct && (game.numLevel != 4 || balloon->type != "Normal")) {
      wrong = balloon->object;
    }
  }
  if (!right) return;
  play.driver.Tap(wrong && play.WantsMistake() ? wrong : right);
});

}  // namespace
}  // namespace brinko::balloons
