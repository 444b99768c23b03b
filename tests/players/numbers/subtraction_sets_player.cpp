/*
 * Answers a subtraction by dragging the card with the first group's value, or another for a
 * mistake, to that group's zone.
 */
#include "games/numbers/subtraction_sets/subtraction_sets.h"
#include "tools/drive/play/player.h"

namespace brinko::sets {
namespace {

void Subtraction(drive::Play& play) {
  const auto& game = play.Find<subtraction_sets::Challenge_MAT_VIS_1_Subtraction_Sets>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.5f);
  const SetGroup& group = *game.groups[0];
  play.driver.Drag(play.Choose(game.cards->Dealt(), std::to_string(group.value)), group.zone);
}

// The slugs are read from the Variants table, so they are not repeated here.
const drive::Player kSubtraction(drive::RowsOf(subtraction_sets::Variants,
                                               &subtraction_sets::Variant::slug),
                                 Subtraction);

}  // namespace
}  // namespace brinko::sets
