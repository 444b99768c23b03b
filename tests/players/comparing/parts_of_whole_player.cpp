/*
 * Answers with a different gesture in each level: joining a pair in level 0, and tapping a whole
 * or a pizza after that. Wholes are chosen by the target written as text, so 4 looks for "4".
 */
#include "games/comparing/parts_of_whole/parts_of_whole.h"
#include "tests/players/paired_terms_dot.h"
#include "tools/drive/play/player.h"

namespace brinko::parts_of_whole {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_2;

const drive::Player kPlayer({"MAT_VIS_Quantify_Compare_Quantities_2"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  switch (game.CurrentLevel()) {
    case 0:
      JoinAPair(play, *game.pairs);
      break;
    case 1:
      play.driver.Tap(play.Choose(game.wholes->Dealt(), std::to_string(game.target)));
      break;
    default:
      play.driver.Tap(play.Choose(game.pizzas->Dealt(), "correct"));
  }
});

}  // namespace
}  // namespace brinko::parts_of_whole
