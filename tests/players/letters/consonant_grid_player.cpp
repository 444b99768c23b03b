#include "games/letters/consonant_grid/consonant_grid.h"
#include "tests/players/letters/touch_card.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

struct Memory {
  /// A consonant has been touched, and the grid has not yet gone.
  bool picked = false;
};

const drive::Player kConsonantGrid(
    drive::RowsOf(consonant_grid::Variants, &consonant_grid::Variant::slug), [](drive::Play& play) {
      const auto& game = play.Find<consonant_grid::Challenge_LIN_VIS_Grid_Positions_Consonantal>();
      Memory& memory = play.Remember<Memory>();
      if (game.IsPlaying()) {
        memory.picked = false;
        if (game.IsAsking()) TouchCard(play, game.cards->Cards());
        return;
      }
      if (memory.picked || !game.gridGeneric->object->IsActive()) return;
      std::vector<Ref<UIGridGenericCard>> open;
      for (const Ref<UIGridGenericCard>& card : game.gridGeneric->templates) {
        if (!card->padlock || !card->padlock->IsActive()) open.push_back(card);
      }
      if (open.empty()) return;
      // Each seed's run picks its own consonant, so that runs together play them all.
      const Ref<UIGridGenericCard> card =
          open[(play.driver.Options().driver.seed - 1) % open.size()];
      if (card->used) return;
      play.driver.ScrollTo(card->object);
      play.driver.Tap(card->object);
      memory.picked = true;
    });

}  // namespace
}  // namespace brinko
