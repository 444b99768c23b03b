/*
 * Taps one dealt tile in each move while the game is asking, chosen against the game's current
 * value.
 */
#include "games/grammar/dobble/dobble.h"
#include "tools/drive/play/player.h"

namespace brinko::dobble {
namespace {

const drive::Player kPlayer({"LIN_VIS_Dobble_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Dobble_1>();
  if (game.IsAsking()) play.driver.Tap(play.Choose(game.tiles->Dealt(), game.current));
});

}  // namespace
}  // namespace brinko::dobble
