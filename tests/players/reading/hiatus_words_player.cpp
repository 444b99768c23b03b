/*
 * While the game is asking, taps the dealt pill that Choose returns for the right answer, then
 * waits half a second.
 */
#include "games/reading/hiatus_words/hiatus_words.h"
#include "tools/drive/play/player.h"

namespace brinko::hiatus_words {
namespace {

const drive::Player kPlayer({"LIN_VIS_Identify_Hiatus_Words"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Identify_Hiatus_Words>();
  if (!game.IsAsking()) return;
  play.driver.Tap(play.Choose(game.pills->Dealt(), game.right));
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::hiatus_words
