/*
 * Plays the plurals game by typing the plural in level 2, reversed for a mistake, and by tapping
 * two cards in the other levels.
 */
#include "games/grammar/plurals/plurals.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

const drive::Player kPlurals({"LIN_VIS_Apply_Plural_Words_3"}, [](drive::Play& play) {
  const auto& game = play.Find<plurals::Challenge_LIN_VIS_Apply_Plural_Words_3>();
  if (!game.IsAsking()) return;
  const bool mistake = play.WantsMistake();
  if (game.CurrentLevel() == 2) {
    const Text word = game.current.GetPluralWord();
    play.driver.Tap(game.pluralCard);
    play.driver.Type(mistake ? word.Reversed() : word);
    return;
  }
  // A copy, so dropping the completed cards leaves the game's own list as it is.
  std::vector<Ref<plurals::APW_Card>> left = game.cardsInGame;
  std::erase_if(left, [](const auto& card) { return card->completed; });
  // The comparison flips for a mistake: with ids 7, 4, 7 the right partner is the third card and
  // the wrong one the second.
  const auto second = std::find_if(left.begin() + 1, left.end(), [&](const auto& card) {
    return (card->id == left.front()->id) != mistake;
  });
  play.driver.Tap(left.front()->object);
  play.driver.Tap((*second)->object);
  play.driver.Wait(1.6f);
});

}  // namespace
}  // namespace brinko
