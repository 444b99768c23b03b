/*
 * Runs the first stroke of a pattern through the tester by way of two states. Starting loads the
 * pattern and gives that stroke to the tester, then the example state traces it on the canvas. The
 * callback passed to that trace swaps in the second state, which feeds the pointer's position to
 * the tester on each frame of a drag. When the tester or a lifted finger ends the stroke, the
 * figures are logged and that state is popped, with no other pushed in its place.
 */
#include "drawing/engine/stroke_test.h"

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr char kPattern[] = "Challenges/Patterns/Numbers/8";
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The cast is unchecked, so the states below may only run on a `DTest`.
DTest& Bench(DState& state) {
  return static_cast<DTest&>(*state.parent);
}

}  // namespace

void DTest::Start() {
  DDrawer::Start();
  const Asset<TextAsset> text = Resources::Load<TextAsset>(kPattern);
  if (!text) {
    LogMissing(kPattern);
    return;
  }
  sto = DStrokes(text->text).points;
  // Tracing reads the points i and i + 1 from the first frame on, so a stroke of one point would
  // throw there. Returning here leaves the bench without a state.
  if (sto.empty() || sto.front().size() < 2) {
    LogError("{} has no stroke to test", kPattern);
    return;
  }
  tester.SetStroke(sto.front());
  PushState(std::make_unique<ExampleState>());
}

void DTest::printError() {
  tester.Evaluate();
  LogInfo("ended X:{} sd:{} total:{}", tester.mean, tester.sd, tester.mean + tester.sd);
}

void DTest::ExampleState::Start() {
  LogInfo("hool");
  // The callback holds a bare pointer to this state, which must still exist when it is called.
  Bench(*this).TraceStroke(
      Bench(*this).sto.front(), [this](Ref<Object>) { Drawn(); }, nullptr, 0.3f);
}

void DTest::ExampleState::Update() {
  parent->UpdateDrawingTexture();
}

void DTest::ExampleState::Drawn() {
  parent->ChangeState(std::make_unique<EvalState>());
}

void DTest::EvalState::Update() {
  DTest& bench = Bench(*this);
  const Vec2 p = bench.cvt(Input::PointerPosition());
  DCanvas& canvas = bench.drawing_canvas;
  if (drag) {
    if (bench.tester.TraceStroke(p)) EndStep();
    canvas.pen_color = kGreen;
    // During a drag `last_bp` stays at the stroke's first point, since `BeginStroke` sets it and
    // `TraceStroke` leaves it alone.
    canvas.DrawStampF(bench.tester.last_bp);
    canvas.pen_color = kBlue;
    canvas.NextStrokeF(p);
    if (Input::PointerReleased()) {
      drag = false;
      EndStep();
    }
  } else if (Input::PointerPressed()) {
    drag = true;
    // This call is given pixels, while `NextStrokeF` above gets p unscaled: on a canvas 200 wide,
    // x 0.5 becomes 100.
    canvas.BeginStroke(p.x * static_cast<float>(canvas.w), p.y * static_cast<float>(canvas.h));
    bench.tester.BeginStroke(p);
  }
  bench.UpdateDrawingTexture();
}

void DTest::EvalState::EndStep() {
  // Both the tester and the finger may end the stroke in one frame: the second pop finds no state.
  DTest& bench = Bench(*this);
  bench.printError();
  bench.PopState();
}

void BuildStrokeTestScene(Scene& scene) {
  theme::AddBackdrop(scene, theme::Backdrop::Paper);
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  theme::AddLabel(canvas, "Title", "8", {.y = 0.9f, .w = -20, .h = 30}, theme::kTitle);
  Image& board =
      theme::AddPanel(canvas, "Board", {.y = 0.47f, .w = 170, .h = 170}, {.color = theme::kInk});
  Object& area = theme::AddBox(*board.object, "Drawer", {.w = -10, .h = -10});
  Image& under = area.AddRectChild("DrawingUnder").Add<Image>();
  under.object->Rect().Stretch();
  under.takesTouches = false;
  Image& over = area.AddRectChild("DrawingOver").Add<Image>();
  over.object->Rect().Stretch();
  over.takesTouches = false;
  DTest& bench = area.Add<DTest>();
  bench.thick = 0.0125f;
  bench.drawing_under = under;
  bench.drawing_over = over;
}

}  // namespace brinko
