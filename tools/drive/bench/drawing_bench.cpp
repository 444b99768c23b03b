#include "drawing/engine/canvas.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/driver/driver.h"

namespace brinko::drive {
namespace {

constexpr double kPaintBudget = 2;
constexpr double kNotMeasured = 1e9;
/// A quick finger: a screen's width in a little over half a second.
constexpr float kFingerPixelsPerFrame = 24;

/// A finger sweeping to and fro across the canvas, a frame at a time.
class Sweep final {
 public:
  Sweep(Vec2 low, Vec2 high) : low(low), high(high), at(low) {}

  Vec2 Next() {
    at.x += direction * kFingerPixelsPerFrame;
    if (at.x > high.x || at.x < low.x) {
      direction = -direction;
      at.x = std::clamp(at.x, low.x, high.x);
      at.y = at.y + 40 > high.y ? low.y : at.y + 40;
    }
    return at;
  }

 private:
  Vec2 low;
  Vec2 high;
  Vec2 at;
  float direction = 1;
};

double PaintFrameMilliseconds() {
  const Vec2 size = Screen::Size();
  DCanvas canvas;
  canvas.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
  // The pen of the tracing surfaces: a radius of a fortieth of the canvas.
  canvas.pen.emplace(static_cast<int>(0.0125f * size.x), static_cast<int>(0.0125f * size.y), 1.0f);
  Texture texture(canvas.w, canvas.h);
  Sweep finger({0, 0}, size - 1.0f);
  canvas.BeginStroke(0, 0);
  return MedianMilliseconds(600, [&] {
    const Vec2 to = finger.Next();
    canvas.NextStroke(to.x, to.y);
    canvas.CopyTo(texture);
  });
}

/// A surface as large as the screen allows, judging a long stroke that the finger follows.
struct TracingBench {
  Driver driver;
  DynamicFreeTracing* judge = nullptr;
  Stroke stroke;

  TracingBench() {
    Object& canvas = *Canvas::CreateOverlay("Canvas").object;
    judge = &AddTracingSurface(canvas, "Tracing", {});
    judge->animationVel = 1000;
    for (int k = 0; k <= 200; ++k)
      stroke.push_back({0.05f + 0.9f * static_cast<float>(k) / 200, 0.5f});
    driver.Step(2);
    judge->StartDrawing({stroke}, MakeAsset<Texture>(8, 8, kWhite));
    driver.Until(
        [&] {
          return dynamic_cast<DynamicFreeTracing::DrawingState*>(judge->CurrentState()) != nullptr;
        },
        "the judge to take a finger", 10);
  }

  Vec2 Pixel(Vec2 point) const {
    return Ui::WorldToScreen(*judge->imageBase->object, judge->Canvas2World(point));
  }
};

/// Frames from the touch to the frame whose texture shows ink under the finger.
double FramesToInk(TracingBench& bench) {
  const Vec2 start = bench.stroke.front();
  const Texture& over = *bench.judge->textureOver;
  const auto inked = [&](Vec2 point) {
    const int x = static_cast<int>(point.x * static_cast<float>(over.Width()));
    const int y = static_cast<int>(point.y * static_cast<float>(over.Height()));
    return over.GetPixel(x, y).a > 0;
  };
  bench.driver.Press(bench.Pixel(start));
  int frames = 0;
  const Vec2 ahead = start + Vec2(0.05f, 0);
  bench.driver.MoveTo(bench.Pixel(ahead), 0);
  while (!inked(ahead) && frames < 10) {
    bench.driver.Step();
    ++frames;
  }
  return inked(start) ? frames : 10;
}

}  // namespace

Figures BenchDrawing(const BenchOptions&) {
  Figures figures{{"painting a screen-sized canvas, a frame of a moving finger",
                   PaintFrameMilliseconds(), "ms", kPaintBudget}};
  TracingBench bench;
  figures.push_back({"frames from a touch to its ink on screen", FramesToInk(bench), "frames", 0});
  // The finger goes on along the stroke: each frame judges it, paints and sends the ink.
  const float step = 0.9f / 200;
  Vec2 at = bench.stroke.front() + Vec2(0.05f, 0);
  double frame = MedianMilliseconds(120, [&] {
    at.x = std::min(at.x + step, 0.94f);
    bench.driver.MoveTo(bench.Pixel(at), 0);
  });
  // A trace that the judge gave up on would have cost nothing to judge.
  const auto* drawing =
      dynamic_cast<const DynamicFreeTracing::DrawingState*>(bench.judge->CurrentState());
  if (!drawing || !drawing->drawing) frame = kNotMeasured;
  figures.push_back({"a frame of tracing on a screen-sized surface", frame, "ms", kPaintBudget});
  return figures;
}

}  // namespace brinko::drive
