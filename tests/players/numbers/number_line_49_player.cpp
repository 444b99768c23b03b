#include "games/numbers/number_line_49/number_line_49.h"
#include "tools/drive/play/player.h"

namespace brinko::number_line_49 {
namespace {

using Game = Challenge_MAT_VIS_Number_Sequence_49;

// The right tile for the first open blank, or another one when a mistake is wanted; the verify
// button once every blank holds a tile.
const drive::Player kPlayer({"MAT_VIS_Number_Sequence_49"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking() || !game.current) return;
  if (game.verifyButton->IsActive()) {
    play.driver.Tap(game.verifyButton);
    return;
  }
  const LineQuestion& question = *game.current;
  for (const int number : question.missing) {
    const Ref<Object> cell = game.Cell(number);
    if (!cell || !Game::Slot(*cell).IsActiveSelf()) continue;
    std::vector<Ref<Object>> waiting;
    for (const Ref<Object>& tile : game.tiles->Dealt()) {
      if (tile->IsActiveSelf()) waiting.push_back(tile);
    }
    if (waiting.empty()) return;
    const std::string name = std::to_string(number);
    const bool rightWaits =
        std::ranges::any_of(waiting, [&](const Ref<Object>& tile) { return tile->name == name; });
    // A wrong tile may hold the right one's place in another blank until the check.
    play.driver.Drag(rightWaits ? play.Choose(waiting, name) : waiting.front(), Game::Slot(*cell));
    return;
  }
});

}  // namespace
}  // namespace brinko::number_line_49
