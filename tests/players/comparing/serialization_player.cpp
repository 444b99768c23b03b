#include "games/comparing/serialization/serialization.h"
#include "tools/drive/play/player.h"

namespace brinko::serialization {
namespace {

using Game = Challenge_MAT_VIS_Serialization_Quantity_1;

/// On a line, the next size that the order asks for; on the slots, the number of a slot still
/// empty. A mistake puts another option there.
const drive::Player kPlayer({"MAT_VIS_Serialization_Quantity_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> left;
  for (const Ref<Object>& option : game.InGame()) {
    if (option->Parent()->name == "Options" || option->Parent()->name == "Numbers") {
      left.push_back(option);
    }
  }
  if (left.empty()) return;
  const int level = game.CurrentLevel();
  if (level < 2) {
    const Object& line = *game.linesTop[level];
    const bool ascending = game.currentSortOrder.GetOrderString() == "asc";
    // The smallest or the largest left follows what lies on the line.
    const auto bySize = [](const Ref<Object>& a, const Ref<Object>& b) {
      return std::stoi(a->name) < std::stoi(b->name);
    };
    const Ref<Object> next = ascending ? *std::ranges::min_element(left, bySize)
                                       : *std::ranges::max_element(left, bySize);
    play.driver.Drag(play.Choose(left, next->name), line.Parent());
    return;
  }
  for (const Ref<Object>& slot : game.Slots()) {
    if (Game::NumberIn(*slot)) continue;
    // After a mistake the slot's own number may lie elsewhere, and the board is wrong anyway.
    const bool there =
        std::ranges::any_of(left, [&](const Ref<Object>& n) { return n->name == slot->name; });
    play.driver.Drag(there ? play.Choose(left, slot->name) : left.front(), slot);
    return;
  }
});

}  // namespace
}  // namespace brinko::serialization
