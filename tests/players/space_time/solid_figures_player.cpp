/*
 * Joins a pair at level index 2 and at other levels taps the option named as correct, or another
 * for a mistake, doing nothing unless a question is asked.
 */
#include "challenges/kit/dealer.h"
#include "games/space_time/solid_figures/solid_figures.h"
#include "tests/players/paired_terms_dot.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Figures_3D;

const drive::Player kPlayer({"MAT_VIS_Identify_Figures_3D"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  if (game.CurrentLevel() == 2) {
    JoinAPair(play, *game.m_pairedTerms);
    return;
  }
  play.driver.Tap(play.Choose(game.options->Dealt(), game.current.correct));
});

}  // namespace
}  // namespace brinko::space_time
