/*
 * Once the game is asking, waits a moment and taps the dealt option for the correct answer, or
 * another one for a mistake.
 */
#include "games/numbers/count_five_by_five/count_five_by_five.h"
#include "tools/drive/play/player.h"

namespace brinko::count_five_by_five {
namespace {

const drive::Player kPlayer({"MAT_VIS_Count_Five_By_Five"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_MAT_VIS_Count_Five_By_Five>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.3f);
  play.driver.Tap(play.Choose(game.options->Dealt(), game.current.correct));
});

}  // namespace
}  // namespace brinko::count_five_by_five
