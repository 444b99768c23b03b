/*
 * Plays one move per call. Level 1 is played by moving single bags between supply and tray until
 * the count fits, then verifying; the other levels are a tap on a numbered option.
 */
#include "games/numbers/count_tens/count_tens.h"
#include "tools/drive/play/player.h"

namespace brinko::count_tens {
namespace {

void Move(drive::Play& play) {
  const auto& game = play.Find<Challenge_MAT_VIS_Count_Tens_10>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.3f);
  if (game.CurrentLevel() != 1) {
    const kit::Dealer& options = *game.options[game.CurrentLevel() == 0 ? 0 : 1];
    play.driver.Tap(play.Choose(options.Dealt(), std::to_string(game.current.correct)));
    return;
  }
  // Each bag stands for ten: a correct answer of 40 wants 4 bags.
  const int wanted = game.current.correct / 10;
  const int bags = game.BagsIn(*game.tray);
  // A mistake checks a tray that holds a bag too few.
  if (bags == wanted || (bags == wanted - 1 && bags > 0 && play.WantsMistake())) {
    play.driver.Tap(game.verifyButton);
  } else if (bags < wanted) {
    play.driver.Drag(game.supply->Dealt().front(), game.tray->object->Parent());
  } else {
    play.driver.Drag(game.tray->Dealt().front(), game.supply->object->Parent());
  }
}

const drive::Player kPlayer({"MAT_VIS_Count_Tens_10"}, Move);

}  // namespace
}  // namespace brinko::count_tens
