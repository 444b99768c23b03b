#include "games/agreement/personal_pronouns/personal_pronouns.h"
#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"

namespace brinko::personal_pronouns {
namespace {

/// Slides over the first pronoun not found yet; a mistake slides over the paragraph's last word,
/// which is never a pronoun.
const drive::Player kPlayer({"LIN_VIS_identify_Personal_Pronouns_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_identify_Personal_Pronouns_1>();
  if (!game.IsAsking()) return;
  const auto next = std::ranges::find_if(
      game.occurrences, [&](const Occurrence& each) { return !game.IsFound(each); });
  if (next == game.occurrences.end()) return;
  const Label& text = *game.selector->object->Get<Label>();
  auto [first, last] = next->Stretch();
  if (play.WantsMistake()) {
    last = text.text.Length() - 2;
    first = last - 2;
  }
  play.driver.DragAt(text.ScreenCenterOf({first, 1}), text.ScreenCenterOf({last, 1}));
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::personal_pronouns
