/*
 * Answers by tapping one box twice, 0.3 apart, while the game is asking. The box is found by the
 * current id, or by the distractor for a mistake.
 */
#include "games/grammar/cognates/cognates.h"
#include "tools/drive/play/player.h"

namespace brinko::cognates {
namespace {

const drive::Player kPlayer({"LIN_VIS_Apply_Cognates_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Apply_Cognates_1>();
  if (!game.IsAsking()) return;
  const Ref<Object> box =
      game.containerBoxes->Find(play.WantsMistake() ? game.current.distractor : game.current.id);
  play.driver.Tap(box);
  play.driver.Wait(0.3f);
  play.driver.Tap(box);
});

}  // namespace
}  // namespace brinko::cognates
