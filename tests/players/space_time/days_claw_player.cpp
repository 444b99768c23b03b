#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "challenges/widgets/touch/canvas_joystick.h"
#include "games/space_time/days_claw/days_claw.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Orientation_Before_After_2;

/// Steers the claw with the joystick over the ball of the day asked, or of another for a mistake,
/// and grabs it.
const drive::Player kPlayer({"MAT_VIS_Orientation_Before_After_2"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  const kit::ClawMachine& machine = *game.clawManager;
  if (!game.IsAsking() || machine.Status() != kit::ClawStatus::Moving) return;
  play.driver.Wait(1);  // the balls settle
  std::vector<Ref<Object>> balls;
  for (const Ref<kit::ClawPrize>& ball : machine.Prizes())
    balls.emplace_back(ball->object);
  if (balls.empty()) return;
  const Ref<Object> target = play.Choose(balls, NameOf(game.current.id));
  const float x = machine.object->ToLocal(target->Position()).x;
  // Out of the claw's reach, or under another ball: the balls soon jump about.
  if (std::abs(x) > 1) return;
  const auto over = [&] { return std::abs(machine.ClawX() - x) < 0.04f; };
  if (!over()) {
    const Rect stick = Ui::ScreenRect(*CanvasJoystick::instance->stick);
    const float push = (x > machine.ClawX() ? 1.0f : -1.0f) * 2 * stick.size.x;
    play.driver.Press(stick.Center());
    play.driver.MoveTo(stick.Center() + Vec2(push, 0), 0.1f);
    play.driver.WaitFor(over, 5);
    play.driver.Release();
    play.driver.Wait(0.2f);
  }
  if (machine.Aimed() && machine.Aimed()->object == target) play.driver.Tap(game.clawButton);
  // An idle player is one that touches nothing: waiting for the balls to move is a move.
  play.driver.Wait(1);
});

}  // namespace
}  // namespace brinko::space_time
