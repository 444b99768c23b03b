/*
 * Plays the consonant timer game: while it is asking and its playing flag is set, each call lets
 * TouchCard tap one of the cards in the game.
 */
#include "games/letters/consonant_timer/consonant_timer.h"
#include "tests/players/letters/touch_card.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kConsonantTimer({"LIN_VIS_Initial_Consonant_Timer_1"}, [](drive::Play& play) {
  const auto& game = play.Find<consonant_timer::Challenge_LIN_VIS_Initial_Consonant_Timer_1>();
  if (game.IsAsking() && game.playing) TouchCard(play, game.CardsInGame());
});

}  // namespace
}  // namespace brinko
