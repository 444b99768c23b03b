#include <cmath>

#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/claw_machine/claw_prize.h"
#include "games/social/emotion_machine/emotion_machine.h"
#include "platform/scene/screen.h"
#include "platform/ui/slider.h"
#include "tools/drive/play/player.h"

namespace brinko::emotion_machine {
namespace {

using Game = Challenge_INTRA_VIS_Emotion_Machine_1;

struct Memory {
  /// The finger holds the slider to one side, -1 or 1.
  int steering = 0;
  /// This catch is to be of the other kind.
  bool mistaking = false;
  /// How many moves the finger has held the red button down; 0 when it is not on it.
  int holding = 0;
};

constexpr float kCovered = 0.1f;

bool IsOf(const kit::ClawPrize& prize, EmotionType kind) {
  const EmotionShape* shape = ShapeOf(prize.id);
  return shape && shape->emotionType == kind;
}

/// The slider is held to the side of the nearest figure of the kind wanted; once the plumb line
/// is on one, it is let go, and the red button is pressed. The claw goes for the figure that the
/// line was on as it was pressed: when that is of the kind wanted, the finger is lifted on the
/// button and sends it down; otherwise it slides off the button first, and the claw stays.
const drive::Player kPlayer({"INTRA_VIS_Emotion_Machine_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Memory& memory = play.Remember<Memory>();
  const kit::ClawMachine& machine = *game.robot;
  const auto letGo = [&] {
    if (memory.steering != 0) play.driver.Release();
    memory.steering = 0;
    if (memory.holding == 0) return;
    const Vec2 off = drive::Driver::PointOn(game.actionButton) + Vec2(0, Screen::Height() * 0.15f);
    play.driver.MoveTo(off, 0.1f);
    play.driver.Release();
    memory.holding = 0;
  };
  if (game.IsPlayScreenShown()) {
    letGo();
    if (game.IsAsking()) play.driver.Tap(game.playButton);
    return;
  }
  if (!game.gameRunning || !game.IsAsking() || machine.Status() != kit::ClawStatus::Moving) {
    letGo();
    return;
  }
  // A mistake, once wanted, holds until its catch: letting the slider go on the figure must not
  // forget it.
  if (memory.steering == 0 && !memory.mistaking) memory.mistaking = play.WantsMistake();
  const EmotionType wanted =
      memory.mistaking
          ? (game.asked == EmotionType::POSITIVE ? EmotionType::NEGATIVE : EmotionType::POSITIVE)
          : game.asked;
  if (memory.holding > 0) {
    // The press reaches the button in the frames that follow it.
    constexpr int kPressFrames = 3;
    if (++memory.holding < kPressFrames) return;
    if (!game.aimedAtPress || !IsOf(*game.aimedAtPress, wanted)) {
      letGo();
      return;
    }
    play.driver.Release();
    memory.holding = 0;
    memory.mistaking = false;
    return;
  }
  if (const Ref<kit::ClawPrize> aimed = machine.Aimed(); aimed && IsOf(*aimed, wanted)) {
    if (memory.steering != 0) {
      letGo();
      return;
    }
    play.driver.Press(drive::Driver::PointOn(game.actionButton));
    memory.holding = 1;
    return;
  }
  Ref<kit::ClawPrize> nearest;
  float distance = 100;
  for (const Ref<kit::ClawPrize>& prize : machine.Prizes()) {
    if (!IsOf(*prize, wanted)) continue;
    const float x = machine.object->ToLocal(prize->object->Position()).x - machine.ClawX();
    // One right under the claw that the plumb line does not meet lies under another figure.
    if (std::abs(x) < kCovered) continue;
    if (std::abs(x) < distance) {
      distance = std::abs(x);
      nearest = prize;
    }
  }
  if (!nearest) {
    letGo();
    memory.mistaking = false;
    return;
  }
  const int side =
      machine.object->ToLocal(nearest->object->Position()).x > machine.ClawX() ? 1 : -1;
  if (memory.steering == side) return;
  letGo();
  // Letting go runs a frame, in which the round may have ended.
  if (!game.gameRunning || !game.IsAsking()) return;
  const Vec2 middle = drive::Driver::PointOn(game.slider->object);
  play.driver.Press(middle);
  play.driver.MoveTo(middle + Vec2(side * Screen::Width() * 0.08f, 0), 0.1f);
  memory.steering = side;
});

}  // namespace
}  // namespace brinko::emotion_machine
