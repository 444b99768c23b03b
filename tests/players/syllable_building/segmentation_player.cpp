/*
 * Rubs the circle at the current index long enough to count, or the one after it only briefly when
 * a mistake is wanted.
 */
#include "games/syllable_building/segmentation/segmentation.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko::segmentation {
namespace {

const drive::Player kPlayer({"LIN_VIS_Identifying_Syllabic_Segmentation"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Identifying_Syllabic_Segmentation>();
  if (!game.IsAsking()) return;
  const std::vector<Ref<Object>> circles = game.circles->Dealt();
  const int next = game.currentIndex;
  if (next >= Count(circles)) return;
  // The last circle has none after it, so it is always rubbed rightly: with 3 circles, index 2
  // asks for no mistake.
  const bool wrong = next + 1 < Count(circles) && play.WantsMistake();
  const Ref<Object>& circle = circles[wrong ? next + 1 : next];
  // Round and round for a little over a second, then lifted.
  const Vec2 centre = drive::Driver::PointOn(circle);
  const float radius = Ui::ScreenRect(*circle).size.x * 0.25f;
  play.driver.Press(centre);
  // 28 steps of 0.05 last 1.4 seconds and go round about twice; 3 steps last 0.15.
  for (int step = 0; step < (wrong ? 3 : 28); ++step) {
    const float angle = step * 0.52f;
    play.driver.MoveTo(centre + radius * Vec2(std::cos(angle), std::sin(angle)), 0.05f);
  }
  play.driver.Release();
});

}  // namespace
}  // namespace brinko::segmentation
