#include <algorithm>
#include <optional>
#include <vector>

#include "games/social/values/values.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"

namespace brinko::values {
namespace {

using Game = Challenge_INTER_VIS_Values_Positive_Negative_1;

/// Where a leaf is on the screen, when it is there to be touched.
std::optional<Vec2> PointOn(const Leaf& leaf) {
  try {
    return drive::Driver::PointOn(leaf.object);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// Pulls a leaf sideways off its ant, towards the middle of the screen.
void Pull(drive::Play& play, Vec2 from) {
  const float away = Screen::Width() * 0.3f;
  play.driver.DragAt(from, from + Vec2(from.x < Screen::Width() / 2 ? away : -away, 0));
}

// The bad values are pulled away and the good ones let in; a mistake pulls a good one.
const drive::Player kPlayer({"INTER_VIS_Values_Positive_Negative_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking() || game.levelCompleted) return;
  std::vector<const Leaf*> good;
  std::vector<const Leaf*> bad;
  for (const Ref<Ant>& ant : game.ants) {
    if (!ant->object->IsActive() || !ant->leaf || !ant->leaf->object->IsActive()) continue;
    (ant->leaf->valueWord.positive ? good : bad).push_back(ant->leaf.Get());
  }
  // A mistake pulls a good leaf or, when none is there, lets the first bad one in.
  Ref<Leaf>& letIn = play.Remember<Ref<Leaf>>();
  if (std::ranges::find(bad, letIn.Get()) == bad.end()) letIn = {};
  if (play.MistakeDue()) {
    for (const Leaf* leaf : good) {
      if (const std::optional<Vec2> from = PointOn(*leaf)) {
        play.WantsMistake();
        return Pull(play, *from);
      }
    }
    if (!bad.empty()) {
      play.WantsMistake();
      letIn = bad.front()->object->Get<Leaf>();
    }
  }
  for (const Leaf* leaf : bad) {
    if (leaf == letIn.Get()) continue;
    if (const std::optional<Vec2> from = PointOn(*leaf)) return Pull(play, *from);
  }
});

}  // namespace
}  // namespace brinko::values
