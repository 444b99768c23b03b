#include "challenges/kit/dealer.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/space_time/step_drawing/step_drawing.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_VIS_MAT_Step_Drawing_1;

/// How far the run has come: a thing has been picked, and drawn.
struct Memory {
  bool picked = false;
};

/// Picks the first thing, says it has the materials, answers each step and each side question,
/// with a "no" and a wrong number once for mistakes, and leaves by the exit button once the thing
/// is drawn.
const drive::Player kPlayer({"VIS_MAT_Step_Drawing_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Memory& memory = play.Remember<Memory>();
  if (game.state == Game::State::Choose) {
    if (memory.picked) {
      play.Leave();
      return;
    }
    if (game.grid->templates.empty() || !game.grid->templates.front()->object->IsActive()) return;
    memory.picked = true;
    play.driver.Tap(game.grid->templates.front()->object);
    return;
  }
  if (game.state == Game::State::Materials) {
    if (game.materialView->IsActive()) play.driver.Tap(game.buttonYesMaterials);
    return;
  }
  if (game.strokeQuestionContainer->IsActive()) {
    play.driver.Tap(play.WantsMistake() ? game.buttonNo : game.buttonYes);
    return;
  }
  if (game.shapeQuestionView->IsActive() && !game.numberCards->Dealt().empty()) {
    play.driver.Tap(play.Choose(game.numberCards->Dealt(), std::to_string(game.sides)));
  }
});

}  // namespace
}  // namespace brinko::space_time
