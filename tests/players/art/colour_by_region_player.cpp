/*
 * Taps a palette button while no colour is chosen, the correct one unless a mistake is wanted,
 * then has PaintRegion fill the view.
 */
#include "games/art/colour_by_region/colour_by_region.h"
#include "tests/players/art/paint_region.h"
#include "tools/drive/play/player.h"

namespace brinko::art {
namespace {

const drive::Player kPlayer({"VIS_NAT_1_Draw"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_VIS_NAT_1_Draw>();
  if (!game.current || !game.palette->correct_button) return;
  if (!game.colourChosen) {
    const auto& wrong = game.palette->incorrect_buttons;
    // With no wrong buttons at hand, a wanted mistake still taps the correct one.
    if (play.WantsMistake() && !wrong.empty()) {
      play.driver.Tap(wrong.front()->object);
    } else {
      play.driver.Tap(game.palette->correct_button->object);
    }
    return;
  }
  if (game.fill_view->eval && !game.fill_view->eval->paused)
    drive::PaintRegion(play, *game.fill_view);
});

}  // namespace
}  // namespace brinko::art
