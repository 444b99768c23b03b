#include "games/syllable_building/join_first_sounds/join_first_sounds.h"
#include "tools/drive/play/player.h"

namespace brinko::join_first_sounds {
namespace {

/// Drags the syllable that the first sounds make onto the zone, then touches the word that begins
/// with it.
const drive::Player kPlayer({"LIN_VIS_Manipulation_Integration_Syllabic_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Manipulation_Integration_Syllabic_1>();
  if (!game.IsAsking()) return;
  if (game.currentPhase == 1) {
    const Ref<Object> piece = game.pieces->Find(game.syllable.ToUpper().Utf8());
    play.driver.Drag(piece, game.zone);
    play.driver.Wait(0.3f);
    return;
  }
  play.driver.Moment("choosing");
  const std::string right(game.currentGroup.result);
  const std::string wanted = play.WantsMistake() ? game.fillWord : right;
  for (const Captioned& captioned : game.secondCards) {
    if (captioned.id == wanted) play.driver.Tap(captioned.card->object);
  }
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::join_first_sounds
