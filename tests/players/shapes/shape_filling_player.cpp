#include "drawing/engine/drawer.h"
#include "games/shapes/shape_filling/shape_filling.h"
#include "tools/drive/play/player.h"

namespace brinko::shapes {
namespace {

/// The stretches of a row of the mask, at height y, in canvas units.
std::vector<std::pair<float, float>> Spans(const Texture& mask, float y) {
  const int row = std::clamp(static_cast<int>(y * mask.Height()), 0, mask.Height() - 1);
  std::vector<std::pair<float, float>> spans;
  int start = -1;
  for (int x = 0; x <= mask.Width(); ++x) {
    const bool inside = x < mask.Width() && mask.Pixels()[row * mask.Width() + x].a >= 3;
    if (inside && start < 0) start = x;
    if (!inside && start >= 0) {
      spans.emplace_back(static_cast<float>(start) / mask.Width(),
                         static_cast<float>(x - 1) / mask.Width());
      start = -1;
    }
  }
  return spans;
}

/// A finger's path between two points, a short step a frame.
std::vector<Vec2> Path(const Rect& screen, Vec2 from, Vec2 to) {
  const int steps = std::max(2, static_cast<int>(glm::distance(from, to) / 0.03f));
  std::vector<Vec2> pixels;
  for (int step = 0; step <= steps; ++step) {
    pixels.push_back(screen.min + Lerp(from, to, static_cast<float>(step) / steps) * screen.size);
  }
  return pixels;
}

const drive::Player kPlayer({"KIN_VIS_Shape_Filling"}, [](drive::Play& play) {
  const auto& shell = play.Find<ShapeFillLB>();
  if (shell.IsFinished()) return;
  const ShapeFillC& filler = *shell.filler;
  if (filler.IsNextShown()) {
    const auto& next = *filler.next_button->Get<NextButton>();
    if (next.at >= 1) play.driver.Tap(next.face);
    return;
  }
  if (!filler.eval || filler.eval->drag || !filler.fill_base) return;

  const Rect screen = MeasureElement(*filler.object).screen;
  if (play.WantsMistake()) {
    // Paint beside the shape, in the paper's corner.
    play.driver.Trace(Path(screen, Vec2(0.02f, 0.05f), Vec2(0.1f, 0.02f)));
    play.driver.Release();
    play.driver.Wait(1);
    return;
  }
  // Choose the last colour, then paint the shape row by row, lifting between stretches.
  play.driver.Tap(filler.cbs.back()->object);
  const float radius = 2 * filler.thick;
  for (float y = radius * 0.5f; y < 1; y += radius * 1.3f) {
    for (const auto& [left, right] : Spans(*filler.fill_base, y)) {
      play.driver.Trace(Path(screen, Vec2(left, y), Vec2(right, y)));
      play.driver.Release();
    }
  }
  play.driver.Wait(0.5f);
  play.driver.Moment("painted");
});

}  // namespace
}  // namespace brinko::shapes
