/*
 * Drags one card per call: in phase 1 to the first unanswered group, in phase 2 to the sum box.
 */
#include "games/numbers/sum_sets/sum_sets.h"
#include "tools/drive/play/player.h"

namespace brinko::sets {
namespace {

void Sum(drive::Play& play) {
  const auto& game = play.Find<sum_sets::Challenge_MAT_VIS_1_Sum_Sets>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.5f);
  if (game.currentPhase == 1) {
    for (const Ref<SetGroup>& group : game.groups) {
      if (group->answered) continue;
      play.driver.Drag(play.Choose(game.cards->Dealt(), std::to_string(group->value)), group->zone);
      return;
    }
  } else if (game.currentPhase == 2) {
    // The box's own name says which card it wants; a mistake picks another.
    play.driver.Drag(play.Choose(game.cards->Dealt(), game.sumBox->name), game.sumBox);
  }
}

const drive::Player kSum(drive::RowsOf(sum_sets::Variants, &sum_sets::Variant::slug), Sum);

}  // namespace
}  // namespace brinko::sets
