#include "games/letters/letter_cards/letter_cards.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

using letter_cards::Challenge_LIN_VIS_1_Cards;

const drive::Player kPlayer({"LIN_VIS_1_Cards"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_1_Cards>();
  if (!game.IsAsking()) return;
  const bool right = !play.WantsMistake();
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (card->IsDone() || card->IsCorrect() != right) continue;
    play.driver.Tap(card->object);
    return;
  }
});

}  // namespace
}  // namespace brinko
