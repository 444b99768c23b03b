/*
 * Drags a number card onto the zone of the current box while the game is asking. Cards are matched
 * by name, so the count is turned into text first: 3 looks for "3". Both slugs share this move.
 */
#include "games/grammar/integration_cards/integration_cards.h"
#include "tools/drive/play/player.h"

namespace brinko::integration_cards {
namespace {

const drive::Player kPlayer(
    std::vector<std::string>{"LIN_VIS_Information_Integration_Cards_1",
                             "LIN_VIS_Information_Integration_Cards_VKT_MX"},
    [](drive::Play& play) {
      const auto& game = play.Find<Challenge_LIN_VIS_Information_Integration_Cards_1>();
      if (!game.IsAsking()) return;
      play.driver.Drag(play.Choose(game.cards->Dealt(), std::to_string(game.CurrentCount())),
                       game.CurrentBox().zone);
    });

}  // namespace
}  // namespace brinko::integration_cards
