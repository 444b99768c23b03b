#include "games/phonemes/phonemic_synthesis/phonemic_synthesis.h"
#include "tools/drive/play/player.h"

namespace brinko::phonemic_synthesis {
namespace {

/// Drags the picture of the word that the letter makes onto the target, or the other one.
const drive::Player kPlayer({"LIN_VIS_Phonemic_Synthesis_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Phonemic_Synthesis_1>();
  if (!game.IsAsking() || !game.canPlay) return;
  play.driver.Drag(play.Choose(game.options->Dealt(), game.wordB.id), game.target);
  play.driver.Wait(1);
});

}  // namespace
}  // namespace brinko::phonemic_synthesis
