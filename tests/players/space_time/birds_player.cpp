#include "games/space_time/birds/birds.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_KIN_Identify_Directions_Birds;

/// Holds the button of the direction asked, or of another for a mistake, until its circle fills.
const drive::Player kPlayer({"MAT_KIN_Identify_Directions_Birds"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> buttons;
  for (Object* button : game.levels3[game.CurrentLevel()]->Children())
    buttons.emplace_back(button);
  const std::string asked = NameOf(game.current.GetCurrentDirection());
  play.driver.Hold(play.Choose(buttons, asked), 2);
});

}  // namespace
}  // namespace brinko::space_time
