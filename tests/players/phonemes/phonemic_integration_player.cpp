#include "games/phonemes/phonemic_integration/phonemic_integration.h"
#include "tools/drive/play/player.h"

namespace brinko::phonemic_integration {
namespace {

/// Once the sounds are said, touches the picture that they make, or the other for a mistake.
const drive::Player kPlayer(
    {"LIN_VIS_Phonemic_Integration_1", "LIN_VIS_Phonemic_Integration_2"}, [](drive::Play& play) {
      const auto& game = play.Find<Challenge_LIN_VIS_Phonemic_Integration_1>();
      if (!game.IsAsking() || !game.CardsOpen()) return;
      std::vector<Ref<Object>> cards;
      for (const Ref<ChallengeCard>& card : game.cards->Cards())
        cards.push_back(card->object);
      play.driver.Tap(play.Choose(cards, PictureIdOf(game.currentWord->id)));
      play.driver.Wait(1.2f);
    });

}  // namespace
}  // namespace brinko::phonemic_integration
