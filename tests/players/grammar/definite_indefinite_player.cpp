/*
 * Drags an article option onto the card while the game is asking, with the current correct answer
 * as the one DragOption looks for.
 */
#include "games/grammar/articles/definite_indefinite.h"
#include "tests/players/grammar/drag_option.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kDefinite({"LIN_VIS_Article_Definite_Indefinite"}, [](drive::Play& play) {
  const auto& game = play.Find<articles::Challenge_LIN_VIS_Article_Definite_Indefinite>();
  if (game.IsAsking()) DragOption(play, *game.options, game.current.correct, game.card);
});

}  // namespace
}  // namespace brinko
