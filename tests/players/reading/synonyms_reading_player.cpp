/*
 * Taps the dealt option that Choose returns for the current synonym, provided the game is asking,
 * and then waits half a second.
 */
#include "games/reading/synonyms/synonyms.h"
#include "tools/drive/play/player.h"

namespace brinko::synonyms {
namespace {

const drive::Player kPlayer({"LIN_VIS_Recognize_Synonym_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Recognize_Synonym_1>();
  if (!game.IsAsking()) return;
  play.driver.Tap(play.Choose(game.options->Dealt(), game.current.synonym));
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::synonyms
