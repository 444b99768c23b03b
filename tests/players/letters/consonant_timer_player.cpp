#include "games/letters/consonant_timer/consonant_timer.h"
#include "tools/drive/play/player.h"

namespace brinko::consonant_timer {
namespace {

const drive::Player kPlayer({"LIN_VIS_Initial_Consonant_Timer_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Initial_Consonant_Timer_1>();
  if (!game.IsAsking() || !game.playing) return;
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : game.CardsInGame()) {
    if (card->IsDone() || card->IsCorrect() != right) continue;
    play.driver.Tap(card->object);
    return;
  }
});

}  // namespace
}  // namespace brinko::consonant_timer
