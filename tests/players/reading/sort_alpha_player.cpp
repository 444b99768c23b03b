#include "games/reading/sort_alpha/sort_alpha.h"
#include "tools/drive/play/player.h"

namespace brinko::sort_alpha {
namespace {

const drive::Player kPlayer({"LIN_VIS_Sort_Alpha"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Sort_Alpha>();
  if (!game.IsAsking()) return;
  // The first card still on the board, onto its box or, for a mistake, onto the next one.
  for (const Ref<Object>& card : game.cards->Dealt()) {
    if (!card->IsActive()) continue;
    Ref<Object> box = game.boxes->Find(card->name);
    if (play.WantsMistake()) {
      for (const Ref<Object>& other : game.boxes->Dealt()) {
        if (other != box) box = other;
      }
    }
    play.driver.Drag(card, box);
    play.driver.Wait(0.5f);
    return;
  }
});

}  // namespace
}  // namespace brinko::sort_alpha
