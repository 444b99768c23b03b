#include "games/syllable_building/form_new_words/form_new_words.h"
#include "tools/drive/play/player.h"

namespace brinko::form_new_words {
namespace {

/// Presses the object whose word the two first syllables form, or with a mistake the other one.
const drive::Player kPlayer({"LIN_VIS_Form_New_Words_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Form_New_Words_1>();
  if (!game.IsAsking() || !game.enableInteracion) return;
  const int right = game.objectWords[0] == game.currentPair.answer ? 0 : 1;
  const bool mistake = play.WantsMistake();
  play.driver.Tap(game.buttons[mistake ? 1 - right : right]);
  play.driver.Wait(mistake ? 0.3f : 2.5f);
  if (!mistake) play.driver.Moment("formed");
});

}  // namespace
}  // namespace brinko::form_new_words
