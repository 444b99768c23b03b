/*
 * While the game is asking, drags the pill that Choose returns for the current correct answer onto
 * the drop object, then waits 0.3 seconds.
 */
#include "challenges/kit/dealer.h"
#include "games/reading/read_words_gl/read_words_gl.h"
#include "tools/drive/play/player.h"

namespace brinko::read_words_gl {
namespace {

const drive::Player kPlayer({"LIN_VIS_Read_Words_GL_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Read_Words_GL_1>();
  if (!game.IsAsking()) return;
  play.driver.Drag(play.Choose(game.pills->Dealt(), game.current.correct), game.drop);
  play.driver.Wait(0.3f);
});

}  // namespace
}  // namespace brinko::read_words_gl
