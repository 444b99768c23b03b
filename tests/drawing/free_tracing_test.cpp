#include <gmock/gmock.h>

#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "tests/drawing/support/child_trace.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using tracing_test::ChildTrace;
using tracing_test::ToScreen;
using tracing_test::UntilJudging;

/// A curved stroke, a letter of two separate strokes, a cursive pair that joins, and a dot.
const Pattern kArc = {{{0.2f, 0.3f}, {0.3f, 0.6f}, {0.5f, 0.75f}, {0.7f, 0.6f}, {0.8f, 0.3f}}};
const Pattern kTee = {{{0.2f, 0.8f}, {0.8f, 0.8f}}, {{0.5f, 0.8f}, {0.5f, 0.2f}}};
const Pattern kJoined = {{{0.2f, 0.5f}, {0.4f, 0.7f}, {0.5f, 0.5f}},
                         {{0.5f, 0.5f}, {0.6f, 0.3f}, {0.8f, 0.5f}}};
const Pattern kDot = {{{0.2f, 0.2f}, {0.8f, 0.8f}}, {{0.5f, 0.5f}}};
/// Down the stem and back up it into the hump, as an n is written.
const Pattern kHump = {
    {{0.3f, 0.7f}, {0.3f, 0.2f}, {0.3f, 0.55f}, {0.5f, 0.7f}, {0.7f, 0.55f}, {0.7f, 0.2f}}};

/// What the judge told its owner.
struct Heard {
  int right = 0;
  int wrong = 0;
  int immediateWrong = 0;
  int finished = 0;
};

class FreeTracing : public testing::Test {
 protected:
  FreeTracing() {
    Object& canvas = *Canvas::CreateOverlay("Canvas").object;
    judge = &AddTracingSurface(canvas, "Tracing", {.w = 160, .h = 160});
    judge->onStrokeRightCallback = [this] { ++heard.right; };
    judge->onStrokeWrongCallback = [this] { ++heard.wrong; };
    judge->onStrokeImmediateWrongCallback = [this] { ++heard.immediateWrong; };
    judge->onPathFinishCallback = [this] { ++heard.finished; };
    driver.Step(2);
  }

  void Start(const Pattern& pattern) {
    judge->StartDrawing(pattern, MakeAsset<Texture>(8, 8, kWhite));
    UntilJudging(driver, *judge);
  }

  /// Traces one stroke as given, after the judge is ready for it.
  void Trace(const std::vector<Vec2>& trace) {
    UntilJudging(driver, *judge);
    driver.Trace(ToScreen(*judge, trace));
    driver.Step(3);
  }

  drive::Driver driver;
  DynamicFreeTracing* judge = nullptr;
  Heard heard;
};

TEST_F(FreeTracing, AcceptsAChildsHandOnEveryKindOfStroke) {
  for (const Pattern* pattern : {&kArc, &kTee, &kJoined, &kDot, &kHump}) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      heard = {};
      Start(*pattern);
      const int downs = tracing_test::TracePattern(driver, *judge, seed);
      driver.Step(30);
      EXPECT_EQ(heard.finished, 1) << pattern->size() << " strokes, seed " << seed;
      EXPECT_EQ(heard.immediateWrong, 0);
      EXPECT_EQ(heard.right, static_cast<int>(pattern->size()) - 1);
      EXPECT_EQ(downs, pattern == &kJoined ? 1 : static_cast<int>(pattern->size()));
    }
  }
}

TEST_F(FreeTracing, RefusesAReversalAScribbleAndAShortCut) {
  const std::vector<std::vector<Vec2>> wrongs = {
      tracing_test::ReversedTrace(kArc[0], 1),
      // The finger comes down far from where the pointer last was: that jump is no movement along
      // the stroke, and must not dull the count of swings that follows.
      tracing_test::ScribbleTrace(kArc[0], 1),
      tracing_test::StraightDrag(kArc[0]),
  };
  for (const auto& trace : wrongs) {
    heard = {};
    Start(kArc);
    Trace(trace);
    EXPECT_EQ(heard.immediateWrong, 1);
    EXPECT_EQ(heard.finished, 0);
    // After the reaction the stroke's example plays again, and then it may be traced afresh.
    UntilJudging(driver, *judge);
    EXPECT_EQ(heard.wrong, 1);
    Trace(ChildTrace(kArc[0], 7));
    EXPECT_EQ(heard.finished, 1);
  }
}

TEST_F(FreeTracing, JudgesTheTouchAndTheLift) {
  Start(kTee);
  // Exactly the allowed distance from the start is still a start.
  const Vec2 start = kTee[0][0];
  const Vec2 farAway = start + Vec2(0, judge->maxError * 1.5f);
  Trace({farAway, farAway + Vec2(0.05f, 0)});
  EXPECT_EQ(heard.immediateWrong, 1);

  // Lifted just short of the end.
  UntilJudging(driver, *judge);
  std::vector<Vec2> shortOfEnd = ChildTrace({start, {0.62f, 0.8f}}, 3);
  Trace(shortOfEnd);
  EXPECT_EQ(heard.immediateWrong, 2);
  EXPECT_EQ(heard.right, 0);

  // The last stroke calls the pattern finished, but not right.
  Trace(ChildTrace(kTee[0], 4));
  Trace(ChildTrace(kTee[1], 5));
  driver.Step(60);
  EXPECT_EQ(heard.right, 1);
  EXPECT_EQ(heard.finished, 1);
  EXPECT_FALSE(judge->IsRunning());
}

TEST_F(FreeTracing, EndsAFinelySampledStrokeWithinTheEndRadius) {
  // A hundred points: the last segment is far shorter than the end radius.
  Stroke fine;
  for (int k = 0; k <= 100; ++k)
    fine.push_back({0.2f + 0.006f * static_cast<float>(k), 0.5f});
  Start({fine});
  Trace(ChildTrace({fine.front(), fine.back() - Vec2(0.04f, 0)}, 2));
  EXPECT_EQ(heard.finished, 1);
  EXPECT_EQ(heard.immediateWrong, 0);

  DStrokeTester tester;
  tester.SetStroke(fine);
  tester.BeginStroke(fine.front());
  for (float x = 0.21f; x < 0.75f && !tester.ended; x += 0.01f)
    tester.TraceStroke2({x, 0.5f});
  EXPECT_TRUE(tester.ended && tester.valid);
}

TEST_F(FreeTracing, BringsDotsToTheFingerAndSendsThemOff) {
  FunnyDots& dots = judge->object->Add<FunnyDots>();
  dots.dynamic = *judge;
  dots.dotsContainer = judge->object->AddRectChild("Dots");
  dots.OnTracePoint({0.2f, 0.2f});
  dots.OnTracePoint({0.22f, 0.2f});
  dots.OnTracePoint({0.4f, 0.2f});
  ASSERT_EQ(dots.addedDots.size(), 2u);
  driver.Wait(0.5f);
  const Vec3 arrived = dots.addedDots[1]->Position();
  EXPECT_NEAR(arrived.x, judge->Canvas2World({0.4f, 0.2f}).x, 0.5f);

  // Cleared in mid-flight, the dots go without a fuss.
  dots.OnTracePoint({0.6f, 0.2f});
  driver.Step(5);
  dots.Clear();
  driver.Wait(0.5f);
  EXPECT_EQ(dots.dotsContainer->ChildCount(), 0);

  dots.OnTracePoint({0.2f, 0.6f});
  dots.Scatter();
  EXPECT_TRUE(dots.addedDots.empty());
  driver.Wait(0.5f);
  EXPECT_EQ(dots.dotsContainer->ChildCount(), 0);
}

TEST_F(FreeTracing, ADotIsCompletedByTouchingIt) {
  // A stroke text may give strokes of no points; they are passed over.
  Start({{}, {{0.5f, 0.5f}}, {}});
  Trace({{0.52f, 0.5f}, {0.52f, 0.5f}});
  EXPECT_EQ(heard.finished, 1);
  EXPECT_EQ(heard.immediateWrong, 0);
}

TEST_F(FreeTracing, KeepsARightStrokeAndWipesAWrongOne) {
  Start(kTee);
  Trace(ChildTrace(kTee[0], 2));
  UntilJudging(driver, *judge);
  const auto inked = [](const std::vector<Pixel>& pixels) {
    return std::ranges::count_if(pixels, [](Pixel p) { return p.a > 0; });
  };
  const auto kept = inked(judge->pixelsUnder);
  EXPECT_GT(kept, 100);
  EXPECT_EQ(inked(judge->drawingCanvas.pixels), 0);

  Trace(tracing_test::ReversedTrace(kTee[1], 2));
  UntilJudging(driver, *judge);
  EXPECT_EQ(inked(judge->drawingCanvas.pixels), 0);
  EXPECT_GE(inked(judge->pixelsUnder), kept);
}

TEST_F(FreeTracing, MapsTheTemplatesCornersAndSquaresIt) {
  judge->StartDrawing(kArc, MakeAsset<Texture>(8, 8, kWhite));
  const Rect rect = Ui::ScreenRect(*judge->imageBase->object);
  EXPECT_NEAR(rect.size.x, rect.size.y, 1);
  EXPECT_EQ(judge->canvasWidth, static_cast<int>(rect.size.x));
  const Vec2 low = judge->Screen2Canvas(rect.min);
  const Vec2 high = judge->Screen2Canvas(rect.Max());
  EXPECT_NEAR(low.x, 0, 1e-4f);
  EXPECT_NEAR(low.y, 0, 1e-4f);
  EXPECT_NEAR(high.x, 1, 1e-4f);
  EXPECT_NEAR(high.y, 1, 1e-4f);
}

TEST(FreeTracingSurface, SquaresAWideTemplateAndItsCanvas) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  DynamicFreeTracing& judge = AddTracingSurface(canvas, "Wide", {.w = 150, .h = 100});
  const Rect before = Ui::ScreenRect(*judge.imageBase->object);
  judge.StartDrawing(kArc, MakeAsset<Texture>(8, 8, kWhite));
  const Rect after = Ui::ScreenRect(*judge.imageBase->object);
  EXPECT_NEAR(after.size.x, before.size.y, 1);
  EXPECT_NEAR(after.size.y, before.size.y, 1);
  EXPECT_EQ(judge.canvasWidth, judge.canvasHeight);
  EXPECT_EQ(judge.canvasHeight, static_cast<int>(after.size.y));
  EXPECT_EQ(judge.textureOver->Width(), judge.canvasWidth);
}

TEST_F(FreeTracing, RecordsAtMostItsCapacitySpreadOverTheTrace) {
  DynamicFreeTracing& judge = *this->judge;
  judge.pointCache.assign(50, Vec2(0));
  judge.StartPointRecording();
  for (int k = 0; k < 50; ++k)
    judge.RecordPoint({static_cast<float>(k), 0});
  // Every second movement is taken.
  EXPECT_EQ(judge.pointCount, 25);
  for (int k = 50; k < 100; ++k)
    judge.RecordPoint({static_cast<float>(k), 0});
  EXPECT_EQ(judge.pointCount, 50);
  judge.RecordPoint({100, 0});
  judge.RecordPoint({101, 0});
  judge.RecordPoint({102, 0});
  EXPECT_EQ(judge.pointCount, 26);
  EXPECT_EQ(judge.pointStep, 2);
  EXPECT_EQ(judge.pointCache[0], Vec2(0));
  EXPECT_EQ(judge.pointCache[1], Vec2(4, 0));
}

TEST(LinearError, IsTheDistanceFromTheFitLine) {
  DynamicFreeTracing::LinearErrorCalculator line;
  for (const float y : {1.0f, 2.0f, 3.0f, 4.0f})
    line.AddValue(y);
  EXPECT_NEAR(line.maxError, 0, 1e-5f);
  line.AddValue(10);
  // The line through 1, 2, 3, 4, 10 by least squares gives 8 at the fifth point.
  EXPECT_NEAR(line.error, 2, 1e-4f);
  line.Reset();
  EXPECT_EQ(line.maxError, 0);
  EXPECT_EQ(line.n, 0);
}

}  // namespace
}  // namespace brinko
