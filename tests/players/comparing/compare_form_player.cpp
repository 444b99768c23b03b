#include "games/comparing/compare_form/compare_form.h"
#include "tests/players/nature/look_around.h"
#include "tools/drive/play/player.h"

namespace brinko::MAT_VIS_Quantify_Compare_Form_1 {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Form_1;

/// Degrees from the horizon past which the view is steep, and degrees about the upright past
/// which a thing is far round from it.
constexpr float kSteepest = 45;
constexpr float kFarRound = 30;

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
  // Looking far down or up, a sideways drag turns the view about the upright by much more than
  // at the horizon, and one long enough to pass under the view brings it back where it was: the
  // view turns to a thing far round with it raised or lowered to the horizon, and then to it.
  const Object& eye = *game.cam->object;
  const Vec3 at = aimed->object->Position();
  const Vec3 heading(at.x - eye.Position().x, 0, at.z - eye.Position().z);
  const bool steep = std::abs(eye.Forward().y) > std::sin(kSteepest * kDegToRad);
  const bool farRound = std::abs(nature_players::Offset(eye, at).x) > kFarRound;
  const Vec3 towards =
      steep && farRound && heading != Vec3(0) ? eye.Position() + Normalized(heading) : at;
  nature_players::TurnTowards(play.driver, eye, towards, {0.5f, 0.45f});
});

}  // namespace
}  // namespace brinko::MAT_VIS_Quantify_Compare_Form_1
