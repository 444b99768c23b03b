#include "games/letters/final_consonant/final_consonant.h"
#include "tools/drive/play/player.h"

namespace brinko::final_consonant {
namespace {

const drive::Player kPlayer({"LIN_VIS_Final_Consonant_Sound_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Final_Consonant_Sound_1>();
  if (!game.IsAsking()) return;
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (card->IsDone() || card->IsCorrect() != right) continue;
    play.driver.Tap(card->object);
    return;
  }
});

}  // namespace
}  // namespace brinko::final_consonant
