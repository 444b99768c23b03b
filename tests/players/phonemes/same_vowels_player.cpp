/*
 * While the game is asking, gathers the cards' objects, has one chosen by the name of the current
 * pair's second word, and touches it once per call.
 */
#include "games/phonemes/same_vowels/same_vowels.h"
#include "tools/drive/play/player.h"

namespace brinko::same_vowels {
namespace {

const drive::Player kPlayer({"LIN_VIS_Vowel_Sequence_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Vowel_Sequence_1>();
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> cards;
  for (const Ref<ChallengeCard>& card : game.cards->Cards())
    cards.push_back(card->object);
  play.driver.Tap(play.Choose(cards, std::string(game.currentPair.word2)));
});

}  // namespace
}  // namespace brinko::same_vowels
