/*
 * Finds the first word of the pattern not yet found, taps a mark for it and then drags across the
 * word's stretch in the text.
 */
#include "games/grammar/interrog_phrases/interrog_phrases.h"
#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"

namespace brinko::interrog_phrases {
namespace {

const drive::Player kPlayer({"LIN_VIS_Interrog_Phrases_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Interrog_Phrases_1>();
  if (!game.IsAsking()) return;
  const Word& word = *std::ranges::find_if(game.CurrentPattern().words,
                                           [&](const Word& each) { return !game.IsFound(each); });
  // The wanted mistake counts as 1 and moves on to the next mark, wrapping round: with 4 buttons,
  // kind 3 becomes 0.
  play.driver.Tap(
      game.marks->buttons[(word.kind + play.WantsMistake()) % Count(game.marks->buttons)]);
  const Label& text = *game.marks->selector->object->Get<Label>();
  const auto [first, last] = game.StretchOf(word);
  play.driver.DragAt(text.ScreenCenterOf({first, 1}), text.ScreenCenterOf({last, 1}));
});

}  // namespace
}  // namespace brinko::interrog_phrases
