/*
 * Gathers the objects behind the game's cards and taps the one Choose returns for the current
 * answer; the turn ends with the tap, without a wait.
 */
#include "games/reading/read_words_nn/read_words_nn.h"
#include "tools/drive/play/player.h"

namespace brinko::read_words_nn {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Words_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Words_1>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> cards;
  for (const Ref<ChallengeCard>& card : game.cards->Cards())
    cards.push_back(card->object);
  play.driver.Tap(play.Choose(cards, game.current));
});

}  // namespace
}  // namespace brinko::read_words_nn
