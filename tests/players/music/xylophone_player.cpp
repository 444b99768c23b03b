/*
 * Plays the xylophone by tapping one key per call while the game is asking.
 */
#include "games/music/xylophone/xylophone.h"
#include "tools/drive/play/player.h"

namespace brinko::xylophone {
namespace {

const drive::Player kPlayer({"MUS_LIN_1_Xylophone"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_MUS_LIN_1_Xylophone>();
  if (!game.IsAsking()) return;
  const bool right = !play.WantsMistake();
  for (const auto& info : game.keys) {
    // Comparing the match with right serves both cases: the key of the asked note, or for a
    // mistake the first key of another note.
    if ((info.note == game.cnote) == right) return play.driver.Tap(info.key->object);
  }
});

}  // namespace
}  // namespace brinko::xylophone
