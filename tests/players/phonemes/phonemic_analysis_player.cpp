#include "challenges/kit/word_pieces/char_card.h"
#include "games/phonemes/phonemic_analysis/phonemic_analysis.h"
#include "tools/drive/play/player.h"

namespace brinko::phonemic_analysis {
namespace {

/// Drags the extra letter into the bin, or another letter for a mistake.
const drive::Player kPlayer({"LIN_VIS_Phonemic_Analysis_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Phonemic_Analysis_1>();
  if (!game.IsAsking() || !game.ExtraCard()) return;
  std::vector<Ref<Object>> cards;
  for (const Ref<kit::SimpleCharCard>& card : game.Cards())
    cards.push_back(card->object);
  play.driver.Drag(play.Choose(cards, game.ExtraCard()->object->name), game.bin);
  play.driver.Wait(0.6f);
});

}  // namespace
}  // namespace brinko::phonemic_analysis
