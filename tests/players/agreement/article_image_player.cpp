#include "games/agreement/article_image/article_image.h"
#include "tools/drive/play/player.h"

namespace brinko::article_image {
namespace {

/// Touches the right card twice, or a wrong one twice for a mistake.
const drive::Player kPlayer(drive::RowsOf(Variants, &Variant::slug), [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Select_Image_Article_1>();
  if (!game.IsAsking()) return;
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (card->IsCorrect() != right) continue;
    play.driver.Tap(card->object);
    play.driver.Wait(0.3f);
    play.driver.Tap(card->object);
    play.driver.Wait(1.2f);
    return;
  }
});

}  // namespace
}  // namespace brinko::article_image
