#include "games/phonemes/sound_count_cards/sound_count_cards.h"
#include "tools/drive/play/player.h"

namespace brinko::sound_count_cards {
namespace {

/// Drags the number of syllables onto its zone, then the number of sounds onto theirs; for a
/// mistake another number.
const drive::Player kPlayer({"LIN_VIS_Sound_Consonantal_Cards_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Sound_Consonantal_Cards_1>();
  if (!game.IsAsking()) return;
  const bool syllablesPlaced = !game.cards->Find(std::to_string(game.countSyllables));
  const int number = syllablesPlaced ? game.countLetters : game.countSyllables;
  const auto& zone = syllablesPlaced ? game.letterZone : game.syllableZone;
  const Ref<Object> card = play.Choose(game.cards->Dealt(), std::to_string(number));
  if (!card) return;
  play.driver.Drag(card, zone.zone);
  play.driver.Wait(1);
});

}  // namespace
}  // namespace brinko::sound_count_cards
