#include "games/numbers/cell_sum/cell_sum.h"
#include "tools/drive/play/player.h"

namespace brinko::cell_sum {
namespace {

using Game = Challenge_MAT_NAT_1_Cells;
using Cell = Ref<Cells::CollisionDetector>;

// Two cells that make the number asked, or else the largest and the smallest while they stay
// under it; for a mistake, two that go beyond it.
const drive::Player kPlayer({"MAT_NAT_1_Cells"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking() || game.mixingCells || game.dragging) return;
  std::vector<Cell> cells = game.LiveCells();
  if (cells.size() < 2) return;
  std::ranges::sort(cells, {}, [](const Cell& cell) { return cell->Number(); });
  const int target = game.targetValue;
  std::optional<std::pair<Cell, Cell>> exact, over;
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = i + 1; j < cells.size(); ++j) {
      const int sum = cells[i]->Number() + cells[j]->Number();
      if (sum == target && !exact) exact = {cells[i], cells[j]};
      if (sum > target && !over) over = {cells[i], cells[j]};
    }
  }
  std::pair<Cell, Cell> pair{cells.front(), cells.back()};
  if (over && play.WantsMistake()) {
    pair = *over;
  } else if (exact) {
    pair = *exact;
  }
  // The one drawn on top is dragged; a cell drifting under another cannot be touched until they
  // part.
  if (pair.first->object->SiblingIndex() < pair.second->object->SiblingIndex()) {
    std::swap(pair.first, pair.second);
  }
  try {
    play.driver.Drag(pair.first->object, pair.second->object);
  } catch (const drive::DriveError&) {
    return;
  }
  play.driver.Wait(1);
});

}  // namespace
}  // namespace brinko::cell_sum
