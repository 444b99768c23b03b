/*
 * Drags a conjunction option onto the main text while the game is asking, leaving the choice of a
 * right or wrong one to DragOption.
 */
#include "games/grammar/conjunctions/conjunctions.h"
#include "platform/ui/label.h"
#include "tests/players/grammar/drag_option.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kConjunctions({"LIN_VIS_Identify_Conjunctions"}, [](drive::Play& play) {
  const auto& game = play.Find<conjunctions::Challenge_LIN_VIS_Identify_Conjunctions>();
  if (game.IsAsking())
    DragOption(play, *game.options, game.current.correct, game.uiTextMain->object);
});

}  // namespace
}  // namespace brinko
