#include "challenges/kit/piece.h"
#include "games/social/inclusion/inclusion.h"
#include "tools/drive/play/player.h"

namespace brinko::inclusion {
namespace {

using Game = Challenge_INTER_LIN_1_Inclusion_Values;

/// A cloud that has come to rest, and can be dragged.
bool Ready(const Ref<Object>& cloud) {
  return cloud && cloud->IsActive() && cloud->Get<kit::Piece>()->IsEnabled();
}

// The good values go onto the land; a mistake drops a bad one there.
const drive::Player kPlayer({"INTER_LIN_1_Inclusion_Values"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking() || game.level >= Game::kStages) return;
  std::vector<Ref<Object>> ready;
  for (const Ref<Object>& cloud : game.currentButtons) {
    if (Ready(cloud)) ready.push_back(cloud);
  }
  for (const Ref<Object>& cloud : ready) {
    if (!game.IsGood(cloud->name)) continue;
    play.driver.Drag(play.Choose(ready, cloud->name), game.planetLand);
    return;
  }
});

}  // namespace
}  // namespace brinko::inclusion
