#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/syllable_building/coloring_by_count/coloring_by_count.h"
#include "tests/players/art/paint_region.h"
#include "tools/drive/play/player.h"

namespace brinko::coloring_by_count {
namespace {

/// What the player has painted: each group once, from the grid.
struct Memory {
  int groups = 0;
};

/// Picks a picture of a group not yet painted from the grid, taps the colour of its number, or
/// with a mistake another, paints it, and after a group of each size leaves by the exit button.
const drive::Player kPlayer({"LIN_VIS_Coloring_Syllables_2", "LIN_VIS_Coloring_Syllables_3",
                             "LIN_VIS_Coloring_Syllables_4"},
                            [](drive::Play& play) {
                              const auto& game =
                                  play.Find<Challenge_LIN_VIS_Coloring_Syllables_2>();
                              Memory& memory = play.Remember<Memory>();
                              if (!game.IsPlaying()) {
                                if (game.IsPicking() || game.gridGeneric->templates.empty()) return;
                                if (memory.groups == 2) {
                                  play.Leave();
                                  return;
                                }
                                const auto& cards = game.gridGeneric->templates;
                                play.driver.Tap(cards[memory.groups * 5 % Count(cards)]->object);
                                ++memory.groups;
                                return;
                              }
                              if (game.painting) {
                                if (game.fillView->eval && !game.fillView->eval->paused)
                                  drive::PaintRegion(play, *game.fillView);
                                return;
                              }
                              if (game.evaluatingColor || game.colorButtons.empty() ||
                                  !game.colorItemContainer->IsActiveSelf())
                                return;
                              const bool mistake = play.WantsMistake();
                              for (const auto& [button, right] : game.colorButtons) {
                                if (right != mistake) {
                                  play.driver.Tap(button);
                                  break;
                                }
                              }
                              play.driver.Wait(0.3f);
                            });

}  // namespace
}  // namespace brinko::coloring_by_count
