#include "games/agreement/gender_words/gender_words.h"
#include "tools/drive/play/player.h"

namespace brinko::gender_words {
namespace {

/// Drags a word into the bucket of its gender, or touches the circle of a phrase written well; a
/// mistake takes the other bucket, or a phrase written wrongly.
const drive::Player kPlayer({"LIN_VIS_Use_Gender_Words_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Use_Gender_Words_1>();
  if (!game.IsAsking()) return;
  if (game.IsSorting()) {
    const std::vector<Ref<Object>> cards = game.wordCards->Dealt();
    const auto card =
        std::ranges::find_if(cards, [](const Ref<Object>& each) { return each->IsActive(); });
    if (card == cards.end()) return;
    const bool right = !play.WantsMistake();
    for (const Ref<Object>& bucket : game.buckets) {
      if ((bucket->name == game.GenderOf((*card)->name)) != right) continue;
      play.driver.Drag(*card, bucket);
      play.driver.Wait(0.5f);
      return;
    }
  }
  const bool right = !play.WantsMistake();
  for (const Ref<Object>& pill : game.pills->Dealt()) {
    const UGW_Pill& phrase = *pill->Get<UGW_Pill>();
    if (phrase.IsDone() || phrase.isCorrect != right) continue;
    play.driver.Tap(phrase.circle);
    play.driver.Wait(0.5f);
    return;
  }
});

}  // namespace
}  // namespace brinko::gender_words
