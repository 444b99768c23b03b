#include "games/agreement/nouns_plural_singular/nouns_plural_singular.h"
#include "tools/drive/play/player.h"

namespace brinko::nouns_plural_singular {
namespace {

/// Drops the asked stickers one by one, or one other sticker for a mistake, then chooses the number
/// and touches ready; puts the phrase's words in order, or two of them swapped, and confirms.
const drive::Player kPlayer({"LIN_VIS_Nouns_Plural_Singular"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Nouns_Plural_Singular>();
  if (!game.IsAsking()) return;
  bool& mistaken = play.Remember<bool>();
  if (game.part2->IsActive()) {
    const auto next = std::ranges::find(game.placed, "");
    if (next == game.placed.end()) {
      play.driver.Tap(game.buttonConfirm);
      play.driver.Wait(0.5f);
      mistaken = false;
      return;
    }
    const int index = static_cast<int>(next - game.placed.begin());
    std::string word = game.currentPhrase.sequence[index];
    if (index == 0 && play.WantsMistake()) word = game.currentPhrase.sequence[1];
    Ref<Object> pill = game.pills->Find(word);
    // After a mistake the right word may be gone: any word left fills the place.
    if (!pill) pill = game.pills->Dealt().front();
    const std::vector<Ref<Object>> slots = game.slots->Dealt();
    play.driver.Drag(pill, slots[index]);
    play.driver.Wait(0.6f);
    return;
  }
  const std::string base = game.target.Base();
  const int dropped = Count(game.objectsPutted);
  if (dropped == 0 && !mistaken && play.WantsMistake()) {
    mistaken = true;
    for (const Ref<Object>& sticker : game.stickers->Dealt()) {
      if (sticker->IsActive() && sticker->name != base) {
        play.driver.Drag(sticker, game.dropZone);
        play.driver.Wait(0.5f);
        break;
      }
    }
  }
  const bool wrongShelf =
      std::ranges::any_of(game.objectsPutted, [&](const std::string& id) { return id != base; });
  if (!wrongShelf && Count(game.objectsPutted) < game.target.wordRepeatedTimes) {
    for (const Ref<Object>& sticker : game.stickers->Dealt()) {
      if (sticker->IsActive() && sticker->name == base) {
        play.driver.Drag(sticker, game.dropZone);
        play.driver.Wait(0.5f);
        return;
      }
    }
  }
  if (game.buttonSingular->IsActive() && game.setNouns02.empty()) {
    play.driver.Tap(game.target.wordRepeatedTimes > 1 ? game.buttonPlural : game.buttonSingular);
    play.driver.Wait(0.3f);
  }
  play.driver.Tap(game.buttonReady);
  play.driver.Wait(0.5f);
  mistaken = false;
});

}  // namespace
}  // namespace brinko::nouns_plural_singular
