#include "games/syllable_building/build_words/build_words.h"
#include "tools/drive/play/player.h"

namespace brinko::build_words {
namespace {

/// Drags the syllable that the next slot is due, or with a mistake another one, onto that slot.
const drive::Player kPlayer({"LIN_VIS_Build_Words_Syllables_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Build_Words_Syllables_1>();
  if (!game.IsAsking() || game.syllableIndex >= Count(game.current.syllables)) return;
  const std::vector<Ref<Object>> slots = game.slots->Dealt();
  const Ref<Object>& due = slots[game.syllableIndex];
  std::vector<Ref<Object>> loose;
  for (const Ref<Object>& piece : game.pieces->Dealt()) {
    if (piece->IsActiveSelf()) loose.push_back(piece);
  }
  play.driver.Drag(play.Choose(loose, due->name), due);
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::build_words
