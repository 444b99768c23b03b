#include "games/social/values/values.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::values {
namespace {

using Game = Challenge_INTER_VIS_Values_Positive_Negative_1;

/// Pulls a leaf sideways off its ant, towards the middle of the screen.
bool Pull(drive::Play& play, const Leaf& leaf) {
  Vec2 from;
  try {
    from = drive::Driver::PointOn(leaf.object);
  } catch (const std::exception&) {
    return false;
  }
  const float away = Screen::Width() * 0.3f;
  play.driver.DragAt(from, from + Vec2(from.x < Screen::Width() / 2 ? away : -away, 0));
  return true;
}

// The bad values are pulled away and the good ones let in; a mistake pulls a good one.
const drive::Player kPlayer({"INTER_VIS_Values_Positive_Negative_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking() || game.levelCompleted) return;
  for (const Ref<Ant>& ant : game.ants) {
    if (!ant->object->IsActive() || !ant->leaf || !ant->leaf->object->IsActive()) continue;
    const Leaf& leaf = *ant->leaf;
    if (leaf.valueWord.positive != play.WantsMistake()) continue;
    if (Pull(play, leaf)) return;
  }
});

}  // namespace
}  // namespace brinko::values
