#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "challenges/widgets/touch/joystick.h"
#include "games/reading/machine_words/machine_words.h"
#include "tools/drive/play/player.h"

namespace brinko::machine_words {
namespace {

using Game = Challenge_LIN_KIN_Machine_Words_1;

/// Where a figure lies along the rail, which the claw can reach.
float RailX(const kit::ClawMachine& machine, const kit::ClawPrize& prize) {
  return std::clamp(machine.object->ToLocal(prize.object->Position()).x, -0.98f, 0.98f);
}

/// Whether no other figure lies on this one, so that the claw's plumb line can reach it.
bool IsOnTop(const kit::ClawMachine& machine, const kit::ClawPrize& prize,
             const std::vector<Ref<kit::ClawPrize>>& prizes) {
  const Vec3 at = machine.object->ToLocal(prize.object->Position());
  return std::ranges::none_of(prizes, [&](const Ref<kit::ClawPrize>& other) {
    const Vec3 there = machine.object->ToLocal(other->object->Position());
    return other.Get() != &prize && there.y > at.y + 0.1f && std::abs(there.x - at.x) < 0.5f;
  });
}

/// A figure of the level's boxes that the claw can reach, or, for a mistake or when none can be
/// reached, one that no box takes.
Ref<kit::ClawPrize> Target(drive::Play& play, const kit::ClawMachine& machine) {
  std::vector<Ref<kit::ClawPrize>> prizes = machine.Prizes();
  std::vector<Ref<kit::ClawPrize>> reachable;
  for (const Ref<kit::ClawPrize>& prize : prizes) {
    if (IsOnTop(machine, *prize, prizes)) reachable.push_back(prize);
  }
  const auto wrong = std::ranges::find_if(
      reachable, [&](const Ref<kit::ClawPrize>& prize) { return !machine.BoxOf(prize->group); });
  const bool anyRight = std::ranges::any_of(reachable, [&](const Ref<kit::ClawPrize>& prize) {
    return static_cast<bool>(machine.BoxOf(prize->group));
  });
  // A clean play waits for a word to catch rather than take one that no box takes.
  if (wrong != reachable.end() && (play.WantsMistake() || (!anyRight && play.Mistaken()))) {
    return *wrong;
  }
  // The nearest one, so that the claw goes along the rail no further than it must.
  Ref<kit::ClawPrize> best;
  for (const Ref<kit::ClawPrize>& prize : reachable) {
    if (!machine.BoxOf(prize->group)) continue;
    if (!best || std::abs(RailX(machine, *prize) - machine.ClawX()) <
                     std::abs(RailX(machine, *best) - machine.ClawX())) {
      best = prize;
    }
  }
  return best;
}

/// Pushes the stick towards the figure, lets go over it, and presses the button if the plumb line
/// is on it.
const drive::Player kPlayer({"LIN_KIN_Machine_Words_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  const kit::ClawMachine& machine = *game.machine;
  if (!game.IsAsking() || machine.Status() != kit::ClawStatus::Moving) return;
  play.driver.Wait(0.5f);
  const Ref<kit::ClawPrize> target = Target(play, machine);
  if (!target) return;
  const Vec2 centre = play.driver.PointOn(game.stick->object);
  const float side = RailX(machine, *target) > machine.ClawX() ? 1 : -1;
  play.driver.Press(centre);
  // Well past the rim, where the knob stays: the claw runs at its one speed.
  play.driver.MoveTo(centre + Vec2(side * 150, 0), 0.1f);
  play.driver.Moment("steering");
  for (int frame = 0; frame < 200 && target && target->object->IsActive(); ++frame) {
    if (std::abs(machine.ClawX() - RailX(machine, *target)) < 0.04f) break;
    if ((RailX(machine, *target) - machine.ClawX()) * side < 0) break;
    play.driver.Step();
  }
  play.driver.Release();
  play.driver.Step(3);
  const Ref<kit::ClawPrize> aimed = machine.Aimed();
  // Only when the plumb line meets the figure meant: a right one in a clean play.
  if (aimed && (machine.BoxOf(aimed->group) || (aimed == target && play.Mistaken()))) {
    play.driver.Tap(game.launchButton);
    play.driver.Wait(1);
  }
});

}  // namespace
}  // namespace brinko::machine_words
