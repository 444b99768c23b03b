#include "games/agreement/singular_plural/singular_plural.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"

namespace brinko::singular_plural {
namespace {

/// Drags a word into the bucket of its number, or the form that fits onto the phrase; a mistake
/// takes the other bucket, or the other form.
const drive::Player kPlayer({"LIN_VIS_Words_Singular_Plural_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Words_Singular_Plural_1>();
  if (!game.IsAsking()) return;
  const bool right = !play.WantsMistake();
  if (!game.IsSorting()) {
    const std::string& wrong = game.currentPhrase.options[1].id;
    play.driver.Drag(game.phrasePills->Find(right ? game.currentPhrase.id : wrong),
                     game.phraseText->object);
    play.driver.Wait(0.5f);
    return;
  }
  const std::vector<Ref<Object>> pills = game.wordPills->Dealt();
  const auto pill =
      std::ranges::find_if(pills, [](const Ref<Object>& each) { return each->IsActive(); });
  if (pill == pills.end()) return;
  for (const Ref<Object>& bucket : game.buckets) {
    if ((bucket->name == game.NumberOf((*pill)->name)) != right) continue;
    play.driver.Drag(*pill, bucket);
    play.driver.Wait(0.5f);
    return;
  }
});

}  // namespace
}  // namespace brinko::singular_plural
