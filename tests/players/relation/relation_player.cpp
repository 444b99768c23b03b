/*
 * Serves the bank and table games alike, accepting a slug when the settings of either list hold
 * it, and joins one pair per turn by dragging from a left handle to a right one.
 */
#include "challenges/templates/parts/circle_handle.h"
#include "games/relation/bank_game.h"
#include "games/relation/table_game.h"
#include "tools/drive/play/player.h"

namespace brinko::relation {
namespace {

bool Serves(const std::string& slug) {
  const auto isIt = [&](const auto* rules) { return rules->settings.slug == slug; };
  return std::ranges::any_of(BankGames(), isIt) || std::ranges::any_of(TableGames(), isIt);
}

const drive::Player kPlayer(Serves, [](drive::Play& play) {
  const auto& game = play.Find<RelationActivityChallengeBase>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> ends;
  Ref<CircleHandle> start;
  // Open right handles are gathered as possible ends, while start is overwritten and so ends as
  // the last open left handle.
  for (const Ref<CircleHandle>& handle : game.handles) {
    if (handle->completed) continue;
    if (handle->isLeft) {
      start = handle;
    } else {
      ends.push_back(handle->object);
    }
  }
  play.driver.Drag(start->object, play.Choose(ends, game.PartnerOf(*start).optionId));
});

}  // namespace
}  // namespace brinko::relation
