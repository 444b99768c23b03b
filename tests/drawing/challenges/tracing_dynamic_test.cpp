/*
 * Plays a TracingDynamic challenge from the choice of a card to the end, in a small scene built
 * for it. A pick sends the grid away and sets the judge waiting for a stroke; a trace then makes
 * the judge decide, and the callbacks write the outcome into one list in the order it came. The
 * tests compare that whole list, so an extra, missing or misplaced callback fails them. A pick has
 * to come before the first trace, since Trace waits for the judge to take a finger.
 */
#include "drawing/challenges/tracing_dynamic.h"

#include <gmock/gmock.h>

#include "drawing/tracing/checkmarks.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/tracing_surface.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "tests/drawing/support/child_trace.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

/// The template as a data-driven challenge hosts it, with the host's callbacks counted.
class TracingDynamicTest : public testing::Test {
 protected:
  TracingDynamicTest() {
    Scenes::Register("TracingDynamicTest", [](Scene& scene) {
      theme::AddBackdrop(scene, theme::Backdrop::Paper);
      Canvas& canvas = Canvas::CreateOverlay("Canvas");
      // This step is a local of the scene builder, which captures nothing. The fixture's own
      // member is looked up after the scene has loaded.
      TracingDynamic& step = theme::AddBox(*canvas.object, "Step").Add<TracingDynamic>();
      step.dynamic = AddTracingSurface(*canvas.object, "Surface", {.w = 170, .h = 170});
      step.checkmarks = AddCheckmarks(*canvas.object, {.w = 80, .h = 80});
      step.gridGeneric = AddGridGeneric(*canvas.object);
      step.options = {{"1", "", {"UAC_TEST", "Circle"}}, {"3", "", {"UAC_TEST", "Square"}}};
      step.timesToWin = 2;
    });
    driver.LoadScene("TracingDynamicTest");
    step = FindComponent<TracingDynamic>(Search::All);
    // The callbacks are in place before Init, so that nothing it sets going can escape the list.
    step->onRightOption = [this](const OptionData& o) { answers.push_back("right " + o.optionId); };
    step->onWrongOption = [this](const OptionData& o) { answers.push_back("wrong " + o.optionId); };
    step->onFinish = [this] { answers.push_back("finish"); };
    step->Init();
    driver.Step();
  }

  // Cards stand in the order of the options: 0 is Circle and 1 is Square, as the answers below
  // show.
  void Pick(int card) { driver.Tap(step->gridGeneric->templates[card]->object); }

  /// Waits for the judge, then traces what it waits for; a wrong trace comes down far off.
  void Trace(bool right, uint64_t seed) {
    DynamicFreeTracing& judge = *step->dynamic;
    // Between two shapes the judge rests for a while with nothing to judge.
    driver.Until(
        [&] { return dynamic_cast<DynamicFreeTracing::DrawingState*>(judge.CurrentState()); },
        "the judge to take a finger");
    // The stroke is read after the wait, when the judge has a shape to be traced.
    const Stroke& stroke = judge.pattern.front();
    const std::vector<Vec2> trace =
        right ? tracing_test::ChildTrace(stroke, seed) : tracing_test::ReversedTrace(stroke, seed);
    // Points are in the stroke's own coordinates until ToScreen turns them into places for the
    // finger. The wrong trace is a slide of just 0.05 from the middle.
    driver.Trace(tracing_test::ToScreen(
        judge, right ? trace : std::vector<Vec2>{{0.5f, 0.5f}, {0.55f, 0.5f}}));
  }

  drive::Driver driver;
  Ref<TracingDynamic> step;
  std::vector<std::string> answers;
};

TEST_F(TracingDynamicTest, TheShapeIsTracedItsTimesThenTheHostMovesOn) {
  EXPECT_EQ(step->GetTotalOptions(), 2);
  Pick(1);
  driver.Until([&] { return !step->gridGeneric->object->IsActive(); }, "the grid to go");
  Trace(true, 3);
  Trace(true, 4);
  driver.Wait(3);
  // Two right traces meet timesToWin, so finish comes once and last.
  EXPECT_THAT(answers, testing::ElementsAre("right Square", "right Square", "finish"));
  EXPECT_EQ(step->winTimes, 2);
}

TEST_F(TracingDynamicTest, EveryWrongStrokeIsAWrongOptionAndTheShapeStaysDue) {
  Pick(0);
  for (int k = 0; k < 3; ++k)
    Trace(false, k);
  Trace(true, 9);
  driver.Wait(0.5f);
  // Three wrong strokes do not use up the shape: the fourth trace still counts for Circle. One
  // right trace of the two required brings no finish.
  EXPECT_THAT(answers,
              testing::ElementsAre("wrong Circle", "wrong Circle", "wrong Circle", "right Circle"));
  EXPECT_EQ(step->errors.timesWrong, 3);
}

}  // namespace
}  // namespace brinko
