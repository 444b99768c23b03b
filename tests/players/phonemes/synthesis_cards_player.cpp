#include "games/phonemes/synthesis_cards/synthesis_cards.h"
#include "tools/drive/play/player.h"

namespace brinko::synthesis_cards {
namespace {

/// Touches the next square, and once every sound is heard the number of them, or another.
const drive::Player kPlayer({"LIN_VIS_Phonemic_Synthesis_Cards_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Phonemic_Synthesis_Cards_1>();
  if (!game.IsAsking() || !game.canPlay) return;
  const int sounds = Count(game.current->sounds);
  if (game.nextSyllable < sounds) {
    play.driver.Tap(game.squares[game.nextSyllable]);
    play.driver.Wait(0.6f);
    return;
  }
  const int right = sounds - 1;
  const int index = play.WantsMistake() ? (right + 1) % 4 : right;
  play.driver.Tap(game.numbers[index]);
  play.driver.Wait(1);
});

}  // namespace
}  // namespace brinko::synthesis_cards
