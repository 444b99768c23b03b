#include "games/numbers/how_many_animals/how_many_animals.h"
#include "tools/drive/play/player.h"

namespace brinko::how_many_animals {
namespace {

// Once every animal has come, the card of their number, or another one when a mistake is wanted.
const drive::Player kPlayer({"MAT_NAT_1_Animals"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_MAT_NAT_1_Animals>();
  if (!game.IsAsking() || game.animals->FilledBoxes() < game.animals->numObjects) return;
  play.driver.Tap(play.Choose(game.cards->Dealt(), std::to_string(game.numberCorrect)));
});

}  // namespace
}  // namespace brinko::how_many_animals
