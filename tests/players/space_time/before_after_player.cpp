#include "challenges/kit/dealer.h"
#include "games/space_time/before_after/before_after.h"
#include "platform/physics/collider_2d.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Orientation_Before_After_1;

/// Drags a picture onto the first empty slot: its own, or another for a mistake; once the row is
/// full, checks it.
const drive::Player kPlayer({"MAT_VIS_Orientation_Before_After_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  if (game.AnswerButton->IsActive()) {
    play.driver.Tap(game.AnswerButton);
    return;
  }
  for (const Ref<Object>& slot : game.Slots()) {
    if (!slot->Get<Collider2D>()->IsEnabled()) continue;
    std::vector<Ref<Object>> pictures;
    for (const Ref<Object>& picture : game.DragZone->Dealt()) {
      if (picture->IsActiveSelf()) pictures.push_back(picture);
    }
    // After a mistake the picture of the slot may lie in another one: the row is then wrong.
    const bool inTray = std::ranges::any_of(
        pictures, [&](const Ref<Object>& picture) { return picture->name == slot->name; });
    play.driver.Drag(inTray ? play.Choose(pictures, slot->name) : pictures.front(), slot);
    return;
  }
});

}  // namespace
}  // namespace brinko::space_time
