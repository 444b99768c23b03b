/*
 * Plays both kitchens with one move, spread over many calls: choose a food, turn the camera to it
 * step by step, tap it, then turn to the bowl until the food is in.
 */
#include "games/syllable_building/kitchen/diphthong_kitchen.h"
#include "games/syllable_building/kitchen/syllable_kitchen.h"
#include "platform/render/camera.h"
#include "tests/players/syllable_building/look_around.h"
#include "tools/drive/play/player.h"

namespace brinko::kitchen {
namespace {

// Keeps the choice between calls, so that the camera turns towards one food throughout.
struct Memory {
  Ref<KitchenFoodDrag> chosen;
};

template <class Game>
void Move(drive::Play& play) {
  const KitchenGame& game = play.Find<Game>();
  // This comes before the blockInteraction test, so the view can turn to the bowl even while
  // interaction is blocked.
  if (game.foodReady && !game.foodReady->inBowl) {
    if (!game.LooksAtBowl())
      syllable_building::LookAt(play.driver, *game.camera->object, game.bowlTarget->Position());
    return;
  }
  if (game.blockInteraction) return;
  Memory& memory = play.Remember<Memory>();
  // A choice holds until its food stops being interactable, so a mistake is asked for once a
  // choice, not at each step of the turn.
  if (!memory.chosen || !memory.chosen->interactable) {
    const bool wrong = play.WantsMistake();
    memory.chosen = {};
    for (const Ref<KitchenFoodDrag>& food : game.kitchenFoodDragList) {
      if (food && food->interactable && food->rightOption != wrong) memory.chosen = food;
    }
    if (!memory.chosen) return;
  }
  if (!syllable_building::LookAt(play.driver, *game.camera->object,
                                 KitchenGame::PositionOf(*memory.chosen)))
    return;
  play.driver.Tap(memory.chosen->object);
}

const drive::Player kSyllables({"LIN_MAT_Syllable_Kitchen_1"},
                               Move<Challenge_LIN_MAT_Syllable_Kitchen_1>);
const drive::Player kDiphthongs({"LIN_KIN_Kitchen_Words_Diphthongs_1"},
                                Move<Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1>);

}  // namespace
}  // namespace brinko::kitchen
