/*
 * Hands each step of the dog ordering game to the shared sorting move, keeping no state here.
 */
#include "games/pets/order_size_dogs/order_size_dogs.h"
#include "tests/players/pets/dog_row_moves.h"

namespace brinko::pets {
namespace {

const drive::Player kPlayer({"VIS_KIN_Order_Size_Dogs_1"}, [](drive::Play& play) {
  pets_players::SortStep(play, play.Find<Challenge_VIS_KIN_Order_Size_Dogs_1>());
});

}  // namespace
}  // namespace brinko::pets
