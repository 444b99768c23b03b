/*
 * Has the child put a row of dogs in order of size, over three levels of two wins each. Deal draws
 * and mixes the dogs, Ask opens the row, and the check after a release either wins the round or
 * only records a miss, leaving the row open for more moves.
 */
#include "games/pets/order_size_dogs/order_size_dogs.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "theme/art.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_KIN_Order_Size_Dogs_1;

constexpr CardCode kCard{"ORDSD"};
constexpr std::string_view kQuestion = "unique_option";
constexpr std::string_view kInstruction = "companion_help_sort_dogs_asc";
constexpr float kNextRowDelay = 3;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  AddDogRow(board, board.Add<Game>());
}

}  // namespace

void Game::Prepare() {
  levels = {2, 2, 2};
  dogs.assign(Dogs().begin(), Dogs().end());
  // A wider canvas gets a wider view: a width of 400 gives 64.
  fov = widthCanvas / 100 + 60;
  PlayMusic("Insert-Quarter");
}

void Game::Deal() {
  MathUtils::Shuffle(dogs);
  dogsInGame = ChooseDogs(dogs, kDogsPerLevel[currentLevel], 101);
  PutDogs(dogsInGame, fov);
  ShuffleRow(true);
}

Task Game::Ask() {
  ShowBoard();
  ShowRow();
  Instruct(kInstruction);
  blockInteraction = false;
  Unlock();
  // Nothing is awaited above, so this is what makes the function a coroutine.
  co_return;
}

void Game::OnDogReleased(RowDog& /*dog*/) {
  CheckDogsSorting();
}

void Game::CheckDogsSorting() {
  if (IsSorted()) {
    OnCorrectOption();
  } else {
    OnWrongOption();
  }
}

void Game::OnCorrectOption() {
  Record(kQuestion, true, kCard.Unique());
  // Closed before the delay of the win, so that another release cannot record a second answer
  // meanwhile.
  blockInteraction = true;
  Lock();
  PlayRight();
  Win(kNextRowDelay);
}

void Game::OnWrongOption() {
  Record(kQuestion, false, kCard.Unique());
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "VIS_KIN_Order_Size_Dogs_1", .build = BuildScene, .cards = OneCard(kCard, 1)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets
