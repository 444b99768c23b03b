/*
 * Taps one of the dealt buttons while the game is asking, with the game's current value as the
 * right answer.
 */
#include "games/grammar/read_select/read_select.h"
#include "tools/drive/play/player.h"

namespace brinko::read_select {
namespace {

const drive::Player kPlayer({"LIN_KIN_Read_Understand_Select_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_KIN_Read_Understand_Select_1>();
  if (game.IsAsking()) play.driver.Tap(play.Choose(game.buttons->Dealt(), game.current));
});

}  // namespace
}  // namespace brinko::read_select
