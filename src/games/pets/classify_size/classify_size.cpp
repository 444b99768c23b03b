/*
 * Runs a game of dog sizes that changes after its first level: there a press on a dog is the
 * answer, later a release after dragging is. Deal picks and shuffles the dogs, Ask gives the
 * instruction and lets touches in, and both kinds of answer end in OnCorrectOption or
 * OnWrongOption. dogSize is set on the first level and goes on choosing the card that later
 * answers count on.
 */
#include "games/pets/classify_size/classify_size.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"

namespace brinko::pets {
namespace {

using Game = Challenge_MAT_VIS_Classify_By_Attributes_Size;

constexpr CardSet kCards{"CAC_CPTA",
                         {{"UAC_CPTA_PEQ", 1}, {"UAC_CPTA_MED", 1}, {"UAC_CPTA_GRA", 1}}};
constexpr std::string_view kQuestion = "unique_dog";
constexpr std::string_view kFirstInstruction = "companion_help_sort_dogs";
constexpr std::string_view kTouchInstruction = "companion_help_touch_that_dog_";
constexpr std::string_view kSortInstruction = "companion_help_sort_dogs_asc";
constexpr float kTouchView = 40;
constexpr float kSortView = 60;
constexpr float kNextTurnDelay = 3;

/// The first level always shows these three, one of each size that is asked.
const std::vector<DogSize> kTouchDogs = {{1, "dog_pug"}, {2, "dog_corgi"}, {4, "dog_g_retriever"}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  AddDogRow(board, board.Add<Game>());
}

}  // namespace

bool Game::IsSizeAsked(int size, std::string_view asked) {
  // Sizes 3 and 5 are never asked. The touch dogs are of sizes 1, 2 and 4, so just one of them
  // fits.
  return (size == 4 && asked == "big") || (size == 2 && asked == "medium") ||
         (size == 1 && asked == "small");
}

std::string Game::CardOf(std::string_view asked) {
  if (asked == "small") return "UAC_CPTA_PEQ";
  if (asked == "medium") return "UAC_CPTA_MED";
  if (asked == "big") return "UAC_CPTA_GRA";
  return "";
}

void Game::Prepare() {
  levels = {2, 2, 2};
  dogs.assign(Dogs().begin(), Dogs().end());
  MathUtils::Shuffle(dogsSizes);
  PlayMusic("Insert-Quarter");
}

void Game::Deal() {
  if (currentLevel == 0) {
    dogsInGame = kTouchDogs;
    // Goes round the shuffled sizes, so two touch questions in a row ask for different ones.
    dogSize = dogsSizes[dogSizeIdx++ % dogsSizes.size()];
  } else {
    MathUtils::Shuffle(dogs);
    // ChooseDogs takes at most one dog of a size, and there are five sizes, so the row of five
    // holds one of each.
    dogsInGame = ChooseDogs(dogs, kDogsPerLevel[currentLevel], 100);
  }
  PutDogs(dogsInGame, currentLevel == 0 ? kTouchView : kSortView);
  ShuffleRow(false);
  arrowsRect->Parent()->SetActive(currentLevel != 0);
}

Task Game::Ask() {
  ShowBoard();
  ShowRow();
  if (currentLevel == 0) {
    co_await Seconds(Instruct(kFirstInstruction, true));
    Instruct(fmt::format("{}{}", kTouchInstruction, dogSize));
  } else {
    if (std::exchange(hand, 1) == 0) {
      handHint = UIViewsController::ShowHandHint(arrowsTexts[1]->object, arrowsTexts[0]->object, 2,
                                                 25, true, HHMode::DRAG);
    }
    Instruct(kSortInstruction);
  }
  // ClearGame and a right answer set this, and the dogs ignore touches while it is set.
  blockInteraction = false;
  Unlock();
}

void Game::ClearGame() {
  DogRowGame::ClearGame();
  UIViewsController::HideHandHint(handHint);
}

void Game::OnDogPressed(RowDog& dog) {
  if (currentLevel == 0) {
    CheckDogPress(dog.size);
  } else {
    // RowDog::OnPress tests this right after the call. On the touch level it stays false, so the
    // dog does not move.
    dog.dragging = true;
  }
}

void Game::OnDogReleased(RowDog& /*dog*/) {
  CheckDogsSorting();
}

void Game::CheckDogPress(int size) {
  if (IsSizeAsked(size, dogSize)) {
    OnCorrectOption();
    return;
  }
  PlayWrong();
  OnWrongOption();
}

void Game::CheckDogsSorting() {
  UIViewsController::HideHandHint(handHint);
  // Each release is judged, so an order still unfinished is recorded as wrong and the child goes
  // on from there.
  if (IsSorted()) {
    OnCorrectOption();
  } else {
    OnWrongOption();
  }
}

void Game::RegisterAC(bool correct) {
  // Sorting names no size, so its answers count on the card of the last size asked: after "small",
  // UAC_CPTA_PEQ.
  const std::string card = CardOf(dogSize);
  if (!card.empty()) Record(kQuestion, correct, kit::CardNamed(card));
}

void Game::OnCorrectOption() {
  RegisterAC(true);
  // Without this a press during the 3 seconds before the next turn could be answered and recorded
  // again.
  blockInteraction = true;
  Lock();
  PlayRight();
  Win(kNextTurnDelay);
}

void Game::OnWrongOption() {
  RegisterAC(false);
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Classify_By_Attributes_Size", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets
