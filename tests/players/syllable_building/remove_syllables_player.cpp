#include "games/syllable_building/remove_syllables/remove_syllables.h"
#include "tools/drive/play/player.h"

namespace brinko::remove_syllables {
namespace {

/// Touches the picture of the word that is left, or with a mistake the other one.
const drive::Player kPlayer({"LIN_VIS_Manipulation_Sylabic_1", "LIN_VIS_Manipulation_Sylabic_2",
                             "LIN_VIS_Manipulation_Sylabic_3"},
                            [](drive::Play& play) {
                              const auto& game =
                                  play.Find<Challenge_LIN_VIS_Manipulation_Sylabic_1>();
                              if (!game.IsAsking()) return;
                              play.driver.Tap(play.Choose(game.cards->dealer->Dealt(),
                                                          game.currentPair.removed));
                              play.driver.Wait(0.3f);
                            });

}  // namespace
}  // namespace brinko::remove_syllables
