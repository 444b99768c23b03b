/*
 * Finds one word per call in the word search, by dragging across the cells of the first word that
 * is not done yet.
 */
#include "games/letters/word_search/word_search.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::word_search {
namespace {

const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_KIN_Discover_Words_Start_Letter_1>();
  if (!game.IsAsking()) return;
  const auto word = std::ranges::find_if(game.gwords, [](const GWord& each) { return !each.done; });
  if (word == game.gwords.end()) return;
  // Drags are given in screen positions, so a cell is reduced to the centre of its rectangle on
  // the screen.
  const auto pixel = [](const Ref<Cell>& cell) { return Ui::ScreenRect(*cell->object).Center(); };
  // A mistake lets go on the word's second cell instead of its last.
  play.driver.DragAt(pixel(word->cells.front()),
                     pixel(play.WantsMistake() ? word->cells[1] : word->cells.back()));
});

}  // namespace
}  // namespace brinko::word_search
