/*
 * Drags a diminutive onto its card while the game is asking. The same word names both the right
 * option and the card, even for a mistake.
 */
#include "games/grammar/diminutives/diminutives.h"
#include "tests/players/grammar/drag_option.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kDiminutives({"LIN_VIS_Identify_Diminutive_Words_1"}, [](drive::Play& play) {
  const auto& game = play.Find<diminutives::Challenge_LIN_VIS_Identify_Diminutive_Words_1>();
  if (game.IsAsking())
    DragOption(play, *game.options, game.Diminutive(), game.cards->Find(game.Diminutive()));
});

}  // namespace
}  // namespace brinko
