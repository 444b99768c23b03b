/*
 * Turns up pairs one card a call: the first card still down opens a pair, then the partner of the
 * selected card closes it, or another card when a mistake is wanted. It waits while the game is
 * busy with a selection.
 */
#include "games/syllable_building/memorice/memorice.h"
#include "tools/drive/play/player.h"

namespace brinko::memorice {
namespace {

const drive::Player kPlayer({"LIN_VIS_Memorice_Initial_Syllable_1",
                             "LIN_VIS_Memorice_Initial_Syllable_2"},
                            [](drive::Play& play) {
                              const auto& game =
                                  play.Find<Challenge_LIN_VIS_Memorice_Initial_Syllable_1>();
                              if (!game.IsAsking() || game.selectingCard) return;
                              std::vector<Ref<RotatingCard>> down;
                              for (const Ref<RotatingCard>& card : game.cards) {
                                if (!card->flipped) down.push_back(card);
                              }
                              if (down.empty()) return;
                              // An opening card cannot be wrong, so no mistake is asked for here.
                              if (!game.selectedCard) return play.driver.Tap(down.front()->object);
                              const Ref<RotatingCard> partner = game.PartnerOf(*game.selectedCard);
                              for (const Ref<RotatingCard>& card : down) {
                                // The partner is ruled out first, so the question is put only for
                                // cards that would be wrong. If it is refused for each of them,
                                // the loop ends and the partner is tapped.
                                if (card != partner && play.WantsMistake())
                                  return play.driver.Tap(card->object);
                              }
                              play.driver.Tap(partner->object);
                            });

}  // namespace
}  // namespace brinko::memorice
