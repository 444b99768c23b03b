/*
 * Fills the circle that is due by rubbing it for five laps, or rubs the one after it for a single
 * lap when a mistake is wanted. Each call presses, circles and releases once.
 */
#include "games/syllable_building/count_filling/count_filling.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::count_filling {
namespace {

/// Rubs a circle round and round until it is full, or a little when it is the wrong one.
void Rub(drive::Play& play, const Ref<Object>& circle, int laps) {
  const Vec2 centre = drive::Driver::PointOn(circle);
  const float radius = Ui::ScreenRect(*circle).size.x * 0.3f;
  play.driver.Press(centre);
  for (int step = 0; step < laps * 12; ++step) {
    // Twelve steps of 0.52 radians make 6.24, just short of a full turn, so `laps` counts turns.
    const float angle = step * 0.52f;
    play.driver.MoveTo(centre + radius * Vec2(std::cos(angle), std::sin(angle)), 0.05f);
  }
  play.driver.Release();
}

const drive::Player kPlayer(
    {"LIN_MAT_Count_Syllables_Filling_1", "LIN_MAT_Count_Syllables_Filling_2",
     "LIN_MAT_Count_Syllables_Filling_3", "LIN_MAT_Count_Syllables_Filling_4"},
    [](drive::Play& play) {
      const auto& game = play.Find<Challenge_LIN_MAT_Count_Syllables_Filling_1>();
      if (!game.IsAsking()) return;
      const std::vector<Ref<Object>> circles = game.holes->Dealt();
      const int next = game.currentCircleToPaint;
      // `next` is one past the circle due: at 2, circles[1] is right and circles[2] wrong. After
      // the last circle no mistake is asked for.
      if (next < Count(circles) && play.WantsMistake()) return Rub(play, circles[next], 1);
      Rub(play, circles[next - 1], 5);
    });

}  // namespace
}  // namespace brinko::count_filling
