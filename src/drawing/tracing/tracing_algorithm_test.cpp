/*
 * Runs the tracing judge on one pattern and prints two of its running measures. The scene builder
 * makes the judge and the labels and sets the pattern; `Start` reads that text into strokes, draws
 * a template from the same strokes if none was given, and hands both to the judge. From then on
 * `Update` only copies numbers out of the judge's calculators.
 */
#include "drawing/tracing/tracing_algorithm_test.h"

#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "theme/theme.h"

namespace brinko {

Asset<Texture> DrawTemplate(const Pattern& pattern, int side, Pixel color) {
  DCanvas canvas;
  canvas.Resize(side, side);
  canvas.Clear();
  // This is integer division: a side of 256 gives a pen of 8 by 8, and a side below 30 would give
  // 0.
  canvas.pen.emplace(side / 30, side / 30, 1.0f);
  canvas.pen_color = color;
  for (const Stroke& stroke : pattern) {
    if (stroke.empty()) continue;
    canvas.BeginStrokeF(stroke.front());
    for (const Vec2& point : stroke)
      canvas.NextStrokeF(point);
  }
  return MakeAsset<Texture>(side, side, std::move(canvas.pixels));
}

void Tracing_Algorithm_Test::Start() {
  if (!dynamic || !pattern) {
    LogError("The tracing harness has no judge or no pattern");
    return;
  }
  try {
    // The two readers take different text formats, so `oldPattern` must agree with the asset. A
    // `StrokeFormatError` from reading is logged, and no tracing starts.
    const Pattern strokes = oldPattern
                                ? DStrokes::readStroke(pattern->text)
                                : LetterPaths::LoadCurve(pattern->text, LetterPaths::kResolution);
    if (!template_) template_ = DrawTemplate(strokes, 256, {214, 220, 236, 255});
    dynamic->StartDrawing(strokes, template_);
  } catch (const StrokeFormatError& error) {
    LogError("The tracing harness cannot read {}: {}", pattern->name, error.what());
  }
}

void Tracing_Algorithm_Test::Update() {
  if (!dynamic) return;
  // Both labels are optional, and each one present is rewritten every frame while there is a
  // judge.
  if (linearErrorLine)
    linearErrorLine->text =
        fmt::format("linear error: {:.4f}", dynamic->linearErrorCalculator.maxError);
  if (dirChangesLine)
    dirChangesLine->text =
        fmt::format("dir changes: {}", dynamic->limitedCurvatureCalculator.dirChanges);
}

void BuildTracingAlgorithmTestScene(Scene& scene) {
  theme::AddBackdrop(scene, theme::Backdrop::Paper);
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  Tracing_Algorithm_Test& harness = canvas.Add<Tracing_Algorithm_Test>();
  harness.pattern = Resources::Load<TextAsset>("Challenges/Patterns/Numbers/8");
  harness.oldPattern = true;
  const theme::LabelStyle line{.size = 9, .align = TextAlign::Left};
  harness.linearErrorLine = theme::AddLabel(
      canvas, "LinearError", {}, {.x = 0, .y = 1, .w = 150, .h = 12, .dx = 85, .dy = -14}, line);
  harness.dirChangesLine = theme::AddLabel(
      canvas, "DirChanges", {}, {.x = 0, .y = 1, .w = 150, .h = 12, .dx = 85, .dy = -28}, line);
  Image& board = theme::AddPanel(canvas, "Board", {.y = 0.47f, .w = 172, .h = 172});
  harness.dynamic = AddTracingSurface(*board.object, "Tracing", {.w = -12, .h = -12});
}

}  // namespace brinko
