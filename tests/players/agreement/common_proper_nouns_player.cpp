#include "games/agreement/common_proper_nouns/common_proper_nouns.h"
#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"

namespace brinko::common_proper_nouns {
namespace {

/// Chooses the kind of the first noun not found yet, or the other kind for a mistake, and slides
/// over the noun.
const drive::Player kPlayer({"LIN_VIS_Recognize_Common_Proper_Nouns_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Recognize_Common_Proper_Nouns_1>();
  if (!game.IsAsking()) return;
  const auto word = std::ranges::find_if(game.CurrentPattern().words,
                                         [&](const Word& each) { return !game.IsFound(each); });
  if (word == game.CurrentPattern().words.end()) return;
  play.driver.Tap(
      game.marks->buttons[(word->kind + play.WantsMistake()) % Count(game.marks->buttons)]);
  const Label& text = *game.marks->selector->object->Get<Label>();
  const auto [first, last] = game.StretchOf(*word);
  play.driver.DragAt(text.ScreenCenterOf({first, 1}), text.ScreenCenterOf({last, 1}));
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::common_proper_nouns
