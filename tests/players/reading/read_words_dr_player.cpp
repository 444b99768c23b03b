/*
 * Marks one block per turn, the first unmarked one in the order of Dealt, so a board is worked
 * through over several turns.
 */
#include "games/reading/read_words_dr/read_words_dr.h"
#include "platform/ui/button.h"
#include "tools/drive/play/player.h"

namespace brinko::read_words_dr {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Words_DR_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Words_DR_1>();
  if (!game.IsAsking()) return;
  for (const Ref<Object>& object : game.blocks->Dealt()) {
    const LVRW_DR1_Block& block = *object->Get<LVRW_DR1_Block>();
    if (block.IsMarked()) continue;
    // A correct block gets btnTrue and an incorrect one btnFalse; a wanted mistake swaps the two.
    const bool mark = play.WantsMistake() ? !block.correct : block.correct;
    play.driver.Tap((mark ? block.btnTrue : block.btnFalse)->object);
    play.driver.Wait(0.3f);
    return;
  }
});

}  // namespace
}  // namespace brinko::read_words_dr
