#include "tests/players/art/paint_region.h"

#include "platform/ui/queries.h"

namespace brinko::drive {
namespace {

/// The part of the view that the region's mask covers, as shares of the view from its bottom left.
Rect RegionBounds(const Texture& mask) {
  Vec2 low(1), high(0);
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      if (mask.GetPixel(x, y).a * 255 < 3) continue;
      const Vec2 share((x + 0.5f) / mask.Width(), (y + 0.5f) / mask.Height());
      low = glm::min(low, share);
      high = glm::max(high, share);
    }
  }
  return {low, high - low};
}

}  // namespace

void PaintRegion(Play& play, const Challenge_VIS_NAT_1::FillView& view) {
  const Rect screen = Ui::ScreenRect(*view.object);
  const Rect region = RegionBounds(*view.eval->bas);
  const float step = view.thick * 0.45f;
  play.driver.Moment("painting");
  // A stroke begins on the view, as a finger's must: a region that reaches the view's edge is
  // painted from within it.
  const auto within = [](float share) { return std::clamp(share, 0.002f, 0.998f); };
  for (float y = region.min.y - step / 2; y <= region.Max().y + step; y += step) {
    if (!view.eval) return;
    std::vector<Vec2> row;
    for (float x = region.min.x - step; x <= region.Max().x + step; x += 0.015f)
      row.push_back(screen.min +
                    Vec2(within(x), within(std::min(y, region.Max().y))) * screen.size);
    play.driver.Trace(row);
    play.driver.Release();
    if (view.GetProgress() > 0.5f && view.GetProgress() < 0.7f) play.driver.Moment("half");
  }
  play.driver.Moment("painted");
}

}  // namespace brinko::drive
