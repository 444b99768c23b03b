/*
 * Taps one of the active cards, learning which is right from the cards' own IsCorrect.
 */
#include "games/reading/read_words_fl/read_words_fl.h"
#include "tools/drive/play/player.h"

namespace brinko::read_words_fl {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Words_Fl_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Words_Fl_1>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> cards;
  for (const Ref<ChallengeCard>& card : game.cards) {
    if (card->object->IsActive()) cards.push_back(card->object);
  }
  // Relies on one active card being correct while the game is asking; that card's name then serves
  // as the key for Choose.
  const Ref<Object> right = *std::ranges::find_if(
      cards, [](const Ref<Object>& card) { return card->Get<ChallengeCard>()->IsCorrect(); });
  play.driver.Tap(play.Choose(cards, right->name));
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::read_words_fl
