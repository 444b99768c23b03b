/*
 * Plays the clock game by making one move per call, and only while a question is being asked. The
 * level picks the move: tapping a digital clock, joining a pair, or dragging the hand round the
 * face. A mistake in the drag goes one hour too far.
 */
#include <cmath>

#include "challenges/kit/dealer.h"
#include "games/space_time/clock/analog_clock.h"
#include "games/space_time/clock/clock.h"
#include "platform/ui/queries.h"
#include "tests/players/paired_terms_dot.h"
#include "tools/drive/play/player.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Time_Orientation_Clock;

/// Where on the face a finger points at that hour, well inside the numbers.
Vec2 PixelOfHour(const Object& clock, int hour) {
  const Rect face = Ui::ScreenRect(clock);
  const float radius = 0.3f * face.size.x;
  // Hours lie 30 degrees apart, so hour 3 gives 90 degrees and hours 0 and 12 the same direction.
  const float angle = glm::radians(30.0f * static_cast<float>(hour));
  return face.Center() + radius * Vec2(std::sin(angle), std::cos(angle));
}

const drive::Player kPlayer({"MAT_VIS_Time_Orientation_Clock"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  if (!game.IsAsking()) return;
  switch (game.CurrentLevel()) {
    case 0:
      play.driver.Tap(play.Choose(game.digitalClocks->Dealt(), std::to_string(game.targetHour)));
      break;
    case 1:
      JoinAPair(play, *game.m_pairedTermsController);
      break;
    default: {
      // The remainder keeps the wrong hour between 1 and 12: 3 becomes 4, and 12 becomes 1.
      const int hour = play.WantsMistake() ? game.targetHour % 12 + 1 : game.targetHour;
      const Object& clock = *game.analogClock->object;
      play.driver.DragAt(PixelOfHour(clock, game.analogClock->currentHour),
                         PixelOfHour(clock, hour));
    }
  }
});

}  // namespace
}  // namespace brinko::space_time
