/*
 * Tests the drawer frame by frame, then a bench built on it. Work is pushed onto the drawer as
 * states: the top one is updated until it is done, and then the one below has its turn. The
 * drawing canvas appears on the second frame, so most tests take two steps before they use it, and
 * one pushes work earlier to show that it waits. Strokes go to the drawing canvas first and reach
 * the finished texture when they are pasted. The bench test follows one round from the example to
 * the statistics.
 */
#include <gmock/gmock.h>

#include "drawing/engine/stroke_test.h"
#include "platform/assets/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "tests/drawing/support/child_trace.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

/// Counts its updates.
class Counting final : public DState {
 public:
  // Counted apart from the fixed updates, which already run while the drawer is still without its
  // canvas.
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  int updates = 0;
  int fixedUpdates = 0;
};

class Drawer : public testing::Test {
 protected:
  Drawer() {
    Object& canvas = *Canvas::CreateOverlay("Canvas").object;
    Object& area = theme::AddBox(canvas, "Area", {.w = 120, .h = 90});
    over = area.AddRectChild("Over").Add<Image>();
    under = area.AddRectChild("Under").Add<Image>();
    drawer = &area.Add<DDrawer>();
    // Both images are handed over before the first frame, ahead of the building of the canvas.
    drawer->drawing_over = over;
    drawer->drawing_under = under;
  }

  drive::Driver driver;
  DDrawer* drawer = nullptr;
  Ref<Image> over;
  Ref<Image> under;
};

TEST_F(Drawer, BuildsItsCanvasOnItsSecondFrameAndOnlyThenUpdatesStates) {
  // The drawer takes ownership of the state, and the reference returned is good for as long as the
  // drawer keeps it.
  Counting& state = drawer->PushState(std::make_unique<Counting>());
  EXPECT_EQ(state.parent, drawer);
  driver.Step();
  EXPECT_FALSE(drawer->hasStarted());
  driver.Step();
  EXPECT_TRUE(drawer->hasStarted());
  EXPECT_EQ(state.updates, 0);
  EXPECT_GT(state.fixedUpdates, 0);
  driver.Step();
  EXPECT_EQ(state.updates, 1);

  const Rect rect = Ui::ScreenRect(*drawer->object);
  EXPECT_EQ(drawer->w, static_cast<int>(rect.size.x));
  EXPECT_EQ(over->texture, drawer->drawing_texture);
  // The half width is cut to a whole number before it is doubled, so the pen's width is even: a
  // drawer 125 wide gives 12 and then 24, not 25.
  EXPECT_EQ(drawer->drawing_canvas.pen->w, 2 * static_cast<int>(0.1f * drawer->w));
  // The corners of the drawer on the screen must map to 0 and 1, and cvtw must lead back to the
  // screen.
  const Vec2 low = drawer->cvt(rect.min);
  const Vec2 high = drawer->cvt(rect.Max());
  EXPECT_NEAR(low.x, 0, 1e-4f);
  EXPECT_NEAR(high.x, 1, 1e-4f);
  EXPECT_NEAR(high.y, 1, 1e-4f);
  EXPECT_NEAR(drawer->cvtw({1, 1}, 0).x, rect.Max().x, 0.01f);
}

TEST_F(Drawer, WaitsFramesAndSecondsThenCallsBackOnTheStateBelow) {
  driver.Step(2);
  Counting& below = drawer->PushState(std::make_unique<Counting>());
  int calls = 0;
  drawer->WaitFrames(3, [&] {
    ++calls;
    // The wait has already left the stack when it calls back, so a callback that pushes a state
    // puts it directly on the one below.
    EXPECT_EQ(drawer->state(), &below);
  });
  driver.Step(2);
  EXPECT_EQ(calls, 0);
  driver.Step();
  EXPECT_EQ(calls, 1);
  // A wait of no frames still calls back on the next step, not inside this call.
  drawer->WaitFrames(0, [&] { ++calls; });
  driver.Step();
  EXPECT_EQ(calls, 2);

  // Half a second is thirty frames, give or take the rounding of the frame time.
  drawer->Wait(0.5f, [&] { ++calls; });
  driver.Step(29);
  EXPECT_EQ(calls, 2);
  driver.Step(2);
  EXPECT_EQ(calls, 3);
  // Of the 35 frames stepped since it was pushed, the state below got one. The waits covered the
  // others, and the frame in which a wait ends does not go to the state below either.
  EXPECT_EQ(below.updates, 1);
}

TEST_F(Drawer, ShowsAnObjectForAMomentAndFadesImages) {
  driver.Step(2);
  Object& shown = drawer->object->AddRectChild("Shown");
  // Hidden first, so that the check after the push proves that the state itself shows the object,
  // before any frame has run.
  shown.SetActive(false);
  bool done = false;
  drawer->PushState(std::make_unique<DDrawer::ActionState>(shown, [&] { done = true; }));
  EXPECT_TRUE(shown.IsActiveSelf());
  driver.Wait(1.6f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(shown.IsActiveSelf());

  drawer->ShowImage(over);
  driver.Wait(0.52f);
  EXPECT_EQ(over->color.a, 1);
  drawer->HiddeImage(over);
  driver.Wait(0.5f);
  EXPECT_EQ(over->color.a, 0);
  // The object is switched off shortly after its colour has faded out, hence the two extra frames.
  driver.Step(2);
  EXPECT_FALSE(over->object->IsActiveSelf());
}

TEST_F(Drawer, DrawsAnExampleStrokeAtItsSpeedEvenBeforeItsCanvasIsBuilt) {
  bool drawn = false;
  // The stroke is 0.3 long at a speed of 0.3 a second, so it takes one second, plus the frames
  // before the canvas exists. The checks at 0.9 and 1.1 seconds lie on either side of that.
  drawer->TraceStroke(
      {{0.2f, 0.5f}, {0.5f, 0.5f}}, [&](Ref<Object>) { drawn = true; }, nullptr, 0.3f);
  driver.Wait(0.9f);
  EXPECT_FALSE(drawn);
  driver.Wait(0.2f);
  EXPECT_TRUE(drawn);
  const DCanvas& canvas = drawer->drawing_canvas;
  // Reads the middle row, x being a fraction of the width. On a canvas of 100 by 80, x = 0.8 is
  // column 80 of row 40, at index 80 + 40 * 100 = 4080.
  const auto at = [&](float x) {
    return canvas
        .pixels[static_cast<size_t>(static_cast<int>(x * canvas.w) + canvas.h / 2 * canvas.w)];
  };
  EXPECT_EQ(at(0.35f), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(at(0.8f).a, 0);
}

TEST_F(Drawer, LaysTheDrawingOverTheBase) {
  driver.Step(2);
  drawer->drawing_canvas.DrawLineF({0.2f, 0.5f}, {0.8f, 0.5f});
  drawer->pasteDrawing();
  const size_t middle = static_cast<size_t>(drawer->w / 2 + drawer->h / 2 * drawer->w);
  EXPECT_EQ(drawer->f_pixels[middle], (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(drawer->finished_texture->Pixels()[middle], (Pixel{255, 255, 255, 255}));
  // Clears the drawing alone: what was pasted into the base stays until clear or clearBase.
  drawer->clearDrawing();
  EXPECT_EQ(drawer->drawing_canvas.pixels[middle].a, 0);
  EXPECT_EQ(drawer->f_pixels[middle].a, 255);
  drawer->clear();
  EXPECT_EQ(drawer->f_pixels[middle].a, 0);
  EXPECT_EQ(drawer->finished_texture->Pixels()[middle].a, 0);
  // A second drawing is laid and cleared as the first was.
  drawer->drawing_canvas.DrawLineF({0.2f, 0.5f}, {0.8f, 0.5f});
  drawer->pasteDrawing();
  EXPECT_EQ(drawer->finished_texture->Pixels()[middle].a, 255);
  drawer->clearBase();
  EXPECT_EQ(drawer->finished_texture->Pixels()[middle].a, 0);
}

/// The bench's log lines of statistics.
class Statistics final {
 public:
  std::vector<std::string> lines;

 private:
  // Declared after the lines it fills, so it is destroyed before them and has a live list to write
  // to for as long as it exists.
  LogListener listener{[this](LogLevel, std::string_view message) {
    if (message.starts_with("ended X:")) lines.emplace_back(message);
    return false;
  }};
};

/// The bench on a plain canvas, tracing an arc that it finds where it looks for the eight.
class StrokeBench : public testing::Test {
 protected:
  StrokeBench() {
    // The pattern must be in place before the bench is added. It holds a count of one stroke, a
    // count of five points, and then x and y in turn.
    Resources::Use(Bundle::Of({{"Challenges/Patterns/Numbers/8.txt",
                                "1\n5\n0.2\n0.3\n0.3\n0.6\n0.5\n0.75\n0.7\n0.6\n0.8\n0.3\n"}}));
    Object& canvas = *Canvas::CreateOverlay("Canvas").object;
    Object& area = theme::AddBox(canvas, "Drawer", {.w = 150, .h = 150});
    bench = &area.Add<DTest>();
    bench->thick = 0.0125f;
  }
  // Takes the bundle away again even when an assertion ends the test early, so later tests do not
  // find this arc.
  ~StrokeBench() override { Resources::Use(nullptr); }

  drive::Driver driver;
  DTest* bench = nullptr;
};

TEST_F(StrokeBench, DrawsItsExampleThenJudgesOneTrace) {
  driver.Step(3);
  EXPECT_NE(dynamic_cast<DTest::ExampleState*>(bench->state()), nullptr);
  driver.Until([&] { return dynamic_cast<DTest::EvalState*>(bench->state()) != nullptr; },
               "the example to end", 20);
  const auto inked =
      std::ranges::count_if(bench->drawing_canvas.pixels, [](Pixel p) { return p.a == 255; });
  EXPECT_GT(inked, 1000);

  // Lifted half way, the trace is over and its statistics are written.
  Statistics statistics;
  // The listener above starts after the example has ended, so the one line expected below belongs
  // to this trace.
  const Stroke& arc = bench->sto.front();
  // The first three of the five points end at the top of the arc, (0.5, 0.75), leaving its right
  // side untraced.
  const Stroke half(arc.begin(), arc.begin() + 3);
  std::vector<Vec2> pixels;
  for (const Vec2& point : tracing_test::ChildTrace(half, 1))
    pixels.push_back(bench->cvtw(point, 0));
  driver.Trace(pixels);
  ASSERT_EQ(statistics.lines.size(), 1u);
  // A single trace ends the round: the lift empties the stack, although the tester has not reached
  // the end of the stroke.
  EXPECT_EQ(bench->state(), nullptr);
  EXPECT_FALSE(bench->tester.ended);
  // The half not traced lies far from where the finger stopped.
  EXPECT_GT(bench->tester.mean, 0.1f);
}

}  // namespace
}  // namespace brinko
