/*
 * Plays the sum and subtraction games and their hub, each through a function shared by several
 * slugs. The games answer by dragging one number card per call, or another card for a mistake; the
 * hub is just waited in and left.
 */
#include "games/numbers/sets_hub/sets_hub.h"
#include "games/numbers/subtraction_sets/subtraction_sets.h"
#include "games/numbers/sum_sets/sum_sets.h"
#include "tools/drive/play/player.h"

namespace brinko::sets {
namespace {

void Sum(drive::Play& play) {
  const auto& game = play.Find<sum_sets::Challenge_MAT_VIS_1_Sum_Sets>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.5f);
  if (game.currentPhase == 1) {
    // Phase 1 fills the groups in order: answered ones are skipped, so each call serves the first
    // still open.
    for (const Ref<SetGroup>& group : game.groups) {
      if (group->answered) continue;
      play.driver.Drag(play.Choose(game.cards->Dealt(), std::to_string(group->value)), group->zone);
      return;
    }
  } else if (game.currentPhase == 2) {
    // The sum box carries the wanted card's name as its own, so no total is worked out here.
    play.driver.Drag(play.Choose(game.cards->Dealt(), game.sumBox->name), game.sumBox);
  }
}

void Subtraction(drive::Play& play) {
  const auto& game = play.Find<subtraction_sets::Challenge_MAT_VIS_1_Subtraction_Sets>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.5f);
  // Subtraction has a single answer to give, the value of the first group.
  const SetGroup& group = *game.groups[0];
  play.driver.Drag(play.Choose(game.cards->Dealt(), std::to_string(group.value)), group.zone);
}

/// The hub only leads to the games; it is left by its exit button.
void Hub(drive::Play& play) {
  play.Find<sets_hub::Challenge_MAT_VIS_Sets_Hub>();
  play.driver.Wait(2);
  play.Leave();
}

const drive::Player kSum({"MAT_VIS_1_Sum_Sets", "MAT_VIS_2_Sum_Sets", "MAT_VIS_3_Sum_Sets"}, Sum);
const drive::Player kSubtraction({"MAT_VIS_1_Subtraction_Sets", "MAT_VIS_2_Subtraction_Sets",
                                  "MAT_VIS_3_Subtraction_Sets"},
                                 Subtraction);
const drive::Player kHub({"MAT_VIS_Sets_Hub_Sum", "MAT_VIS_Sets_Hub_Subtraction"}, Hub);

}  // namespace
}  // namespace brinko::sets
