#include "games/comparing/compare_form/compare_form.h"
#include "tests/players/nature/look_around.h"
#include "tools/drive/play/player.h"

namespace brinko::MAT_VIS_Quantify_Compare_Form_1 {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Form_1;

/// Turns the view by dragging until a right thing, or a wrong one for a mistake, is in the circle,
/// and then holds still.
const drive::Player kPlayer({"MAT_VIS_Quantify_Compare_Form_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking() || game.busy) return;
  auto& aimed = play.Remember<Ref<ObjComponent>>();
  // A wrong thing that has been judged is left for a right one.
  if (aimed && !aimed->right && aimed == game.focused && game.thinkingTime <= 0) aimed = nullptr;
  if (aimed && aimed == game.focused) return;
  if (!aimed || aimed->state == -1) {
    aimed = nullptr;
    const bool mistake = play.WantsMistake();
    for (const Ref<ObjComponent>& placed : game.addedObjects) {
      if (placed && placed->right != mistake) aimed = placed;
    }
    if (!aimed) return;
  }
  nature_players::TurnTowards(play.driver, *game.cam->object, aimed->object->Position(),
                              {0.5f, 0.45f});
});

}  // namespace
}  // namespace brinko::MAT_VIS_Quantify_Compare_Form_1
