/*
 * Drags the pill that the game names as its target onto a pot whose value equals the pill's count,
 * or onto the first that differs for a mistake.
 */
#include "challenges/kit/syllables/syllable_bucket.h"
#include "games/syllables/number_syllables/number_syllables.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"

namespace brinko::number_syllables {
namespace {

const drive::Player kPlayer({"LIN_VIS_Recognize_Words_Number_Syllables_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Recognize_Words_Number_Syllables_1>();
  if (!game.IsAsking() || game.board->alpha < 1) return;
  const Ref<Object> pill = game.pills->Find(game.target);
  if (Tween::IsTweening(pill)) return;
  const bool right = !play.WantsMistake();
  for (const Ref<Object>& pot : game.pots->Dealt()) {
    const bool fits = pot->Get<SyllableBucket>()->value == pill->Get<WordPill>()->count;
    // For a count of 2 and pots 1, 2, 3, a mistake goes to pot 1.
    if (fits == right) return play.driver.Drag(pill, pot);
  }
});

}  // namespace
}  // namespace brinko::number_syllables
