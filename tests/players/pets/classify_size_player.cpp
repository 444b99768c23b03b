#include "games/pets/classify_size/classify_size.h"
#include "tests/players/pets/dog_row_moves.h"

namespace brinko::pets {
namespace {

using Game = Challenge_MAT_VIS_Classify_By_Attributes_Size;

/// Touches the dog of the size named, or, as a mistake, another one; then sorts the rows.
const drive::Player kPlayer({"MAT_VIS_Classify_By_Attributes_Size"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (game.CurrentLevel() > 0) {
    pets_players::SortStep(play, game);
    return;
  }
  if (!game.IsAsking() || game.blockInteraction) return;
  const bool mistake = play.WantsMistake();
  for (const Ref<RowDog>& dog : game.RowDogs()) {
    if (Game::IsSizeAsked(dog->size, game.dogSize) != mistake) {
      play.driver.Tap(dog->object);
      return;
    }
  }
});

}  // namespace
}  // namespace brinko::pets
