#include <set>
#include <string>

#include "drawing/engine/drawer.h"
#include "games/shapes/shape_drawing/shape_drawing.h"
#include "tools/drive/play/player.h"

namespace brinko::shapes {
namespace {

/// The player leaves the open-ended game once it has finished every drawing, or after this many
/// (the next one is drawn at random, so a few come twice).
constexpr int kMostDrawings = 60;

struct Drawn {
  std::set<std::string> names;
};

std::vector<Vec2> ToPixels(const ShapeDrawC& drawer, const Stroke& stroke) {
  const Rect screen = MeasureElement(*drawer.object).screen;
  std::vector<Vec2> pixels;
  for (size_t k = 0; k < stroke.size(); ++k) {
    const Vec2 to = screen.min + stroke[k] * screen.size;
    // A few steps between points, as a finger moves.
    if (!pixels.empty()) {
      const Vec2 from = pixels.back();
      for (int step = 1; step < 4; ++step)
        pixels.push_back(Lerp(from, to, step / 4.0f));
    }
    pixels.push_back(to);
  }
  return pixels;
}

const drive::Player kPlayer({"KIN_VIS_Shape_Drawing"}, [](drive::Play& play) {
  const auto& shell = play.Find<ShapeDrawLB>();
  const ShapeDrawC& drawer = *shell.drawer;
  auto& drawn = play.Remember<Drawn>();
  if (Count(drawn.names) == Count(drawer.patterns) || shell.finished >= kMostDrawings)
    return play.Leave();
  const ShapeDrawC::EvalState* eval = drawer.eval;
  if (!eval || drawer.state() != eval || eval->drawing || eval->s >= Count(eval->points)) return;

  if (play.WantsMistake()) {
    // Off the road: from the right point to the far corner.
    const Vec2 start = eval->points[eval->s].front();
    play.driver.Trace(ToPixels(drawer, {start, Vec2(1) - start}));
    play.driver.Release();
    play.driver.Wait(0.2f);
    play.driver.Moment("wrong_stroke");
    play.driver.Wait(2);
    return;
  }
  // The rest of the drawing in one go, without lifting at its points.
  Stroke path;
  for (int s = eval->s; s < Count(eval->points); ++s) {
    for (const Vec2& point : eval->points[s]) {
      if (path.empty() || path.back() != point) path.push_back(point);
    }
  }
  play.driver.Trace(ToPixels(drawer, path));
  play.driver.Release();
  drawn.names.insert(drawer.patterns[shell.current].pattern);
  play.driver.Wait(0.3f);
  play.driver.Moment("drawn");
  play.driver.Wait(2);
});

}  // namespace
}  // namespace brinko::shapes
