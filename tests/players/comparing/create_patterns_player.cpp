/*
 * Drags one of the dealt options onto the drop zone while the game is asking. Choose gets the
 * current correct string and settles which option that is.
 */
#include "games/comparing/create_patterns/create_patterns.h"
#include "tools/drive/play/player.h"

namespace brinko::create_patterns {
namespace {

using Game = Challenge_MAT_VIS_Create_Patterns_Elements_2;

const drive::Player kPlayer({"MAT_VIS_Create_Patterns_Elements_2"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  play.driver.Drag(play.Choose(game.options->Dealt(), game.current.GetCorrectString()),
                   game.dropZone);
});

}  // namespace
}  // namespace brinko::create_patterns
