#include "challenges/widgets/keyboard/screen_keyboard.h"
#include "games/reading/crossword/crossword_engine.h"
#include "games/reading/write_nouns_4/write_nouns_4.h"
#include "tools/drive/play/player.h"

namespace brinko::write_nouns_4 {
namespace {

using Game = Challenge_LIN_VIS_Write_Nouns_4;

/// Taps the keys of a text, one after another.
void TypeOnKeys(drive::Play& play, const ScreenKeyboard& keyboard, const Text& text) {
  for (const std::string& key : ScreenKeyboard::KeysFor(text)) {
    play.driver.Tap(keyboard.Key(key));
  }
}

/// Chooses the first word still to solve where no other word covers it, and types it on the keys
/// of the screen; for a mistake, the word with its last letter changed.
const drive::Player kPlayer({"LIN_VIS_Write_Nouns_4"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  const crossword::CrossWordEngine& engine = *game.engine;
  if (game.help->IsActive()) {
    play.driver.Moment("help");
    play.driver.Tap(game.help->Find("WriteAgain"));
    return;
  }
  for (int placed = 0; placed < engine.GetUsedWordsAmount(); ++placed) {
    if (engine.IsSolved(placed)) continue;
    // The driver finds a point of the word's area that no other word's covers.
    play.driver.Tap(engine.highLights[placed].go);
    play.driver.Wait(0.5f);
    const Text word = engine.EntryOf(placed).word;
    // With mistakes, two in a row, so that the word's picture comes to help.
    int& misses = play.Remember<int>();
    const bool miss = misses == 1 || play.WantsMistake();
    if (miss) ++misses;
    const Text typed = miss ? word.Substring(0, word.Length() - 1) + "x" : word;
    TypeOnKeys(play, *game.keyboard, typed);
    play.driver.Wait(1);
    return;
  }
});

}  // namespace
}  // namespace brinko::write_nouns_4
