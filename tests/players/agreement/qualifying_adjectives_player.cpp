#include "games/agreement/qualifying_adjectives/qualifying_adjectives.h"
#include "tools/drive/play/player.h"

namespace brinko::qualifying_adjectives {
namespace {

/// Touches the option that fits, or the other one for a mistake.
const drive::Player kPlayer({"LIN_VIS_Use_Qualifying_Adjectives_Correctly"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Use_Qualifying_Adjectives_Correctly>();
  if (!game.IsAsking()) return;
  play.driver.Tap(play.Choose(game.Options(), game.current.RightOption()));
  play.driver.Wait(0.5f);
});

}  // namespace
}  // namespace brinko::qualifying_adjectives
