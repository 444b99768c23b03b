#include "games/numbers/pipe_sequence/pipe_sequence.h"
#include "tools/drive/play/player.h"

namespace brinko::pipe_sequence {
namespace {

using Game = Challenge_MAT_VIS_1_Sequence;

// The number of the first closed hole onto it, or another option when a mistake is wanted; Next
// on the shower screen.
const drive::Player kPlayer({"MAT_VIS_1_Sequence"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (game.IsShowering()) {
    play.driver.Tap(game.nextButton);
    return;
  }
  if (!game.IsAsking()) return;
  for (const Hole& hole : game.holes) {
    if (!hole.isAHole || hole.open) continue;
    play.driver.Drag(play.Choose(game.options->Dealt(), std::to_string(hole.number)), hole.object);
    return;
  }
});

}  // namespace
}  // namespace brinko::pipe_sequence
