#include "drawing/engine/stroke_tester.h"

#include <gmock/gmock.h>

namespace brinko {
namespace {

const Stroke kLine{{0.1f, 0.5f}, {0.9f, 0.5f}};
const Stroke kCorner{{0.1f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.5f}};

/// Feeds the positions to a rule in turn and tells how the stroke ended.
struct Outcome {
  bool over = false;
  bool ended = false;
  bool valid = false;
  int calls = 0;
};
Outcome Feed(DStrokeTester& tester, std::initializer_list<Vec2> positions, bool second) {
  Outcome run;
  for (const Vec2& p : positions) {
    ++run.calls;
    run.over = second ? tester.TraceStroke2(p) : tester.TraceStroke(p);
    if (run.over) break;
  }
  run.ended = tester.ended;
  run.valid = tester.valid;
  return run;
}

TEST(StrokeTester, BothRulesEndAStraightStrokeAtItsEnd) {
  for (const bool second : {false, true}) {
    DStrokeTester tester;
    tester.SetStroke(kLine);
    tester.BeginStroke({0.12f, 0.52f});
    const Outcome run =
        Feed(tester, {{0.3f, 0.5f}, {0.5f, 0.51f}, {0.7f, 0.5f}, {0.85f, 0.5f}}, second);
    EXPECT_TRUE(run.over && run.ended && run.valid) << second;
    EXPECT_EQ(run.calls, 4);
    tester.Evaluate();
    EXPECT_NEAR(tester.mean, glm::distance(kLine[0], Vec2(0.12f, 0.52f)), 1e-6f);
    EXPECT_NEAR(tester.sd, 0, 1e-3f);
  }
}

TEST(StrokeTester, FirstRuleFailsAJumpAndAnOvershoot) {
  DStrokeTester tester;
  tester.SetStroke(kLine);
  tester.BeginStroke(kLine[0]);
  EXPECT_TRUE(Feed(tester, {{0.3f, 0.5f}, {0.35f, 0.7f}}, false).over);
  EXPECT_FALSE(tester.valid);
  // A failed verdict holds until the finger comes down again.
  tester.SetStroke(kLine);
  EXPECT_FALSE(tester.valid);
  EXPECT_TRUE(tester.TraceStroke({0.3f, 0.5f}));

  tester.BeginStroke(kLine[0]);
  const Outcome overshoot = Feed(tester, {{0.5f, 0.5f}, {1.1f, 0.5f}}, false);
  EXPECT_TRUE(overshoot.ended);
  EXPECT_FALSE(overshoot.valid);
}

TEST(StrokeTester, FirstRuleStepsBackOverAPointPassed) {
  DStrokeTester tester;
  tester.SetStroke(kCorner);
  tester.BeginStroke(kCorner[0]);
  // Past the corner onto the second segment, then back over the corner onto the first.
  EXPECT_FALSE(Feed(tester, {{0.3f, 0.1f}, {0.5f, 0.2f}}, false).over);
  EXPECT_EQ(tester.i, 1);
  EXPECT_FALSE(tester.TraceStroke({0.3f, 0.08f}));
  EXPECT_EQ(tester.i, 0);
  EXPECT_TRUE(tester.valid);
}

TEST(StrokeTester, SecondRuleSkipsAheadOnlyAsFarAsTheMotionReached) {
  DStrokeTester tester;
  const Stroke dense{{0.1f, 0.5f},  {0.15f, 0.5f}, {0.2f, 0.5f},
                     {0.25f, 0.5f}, {0.6f, 0.5f},  {0.9f, 0.5f}};
  tester.SetStroke(dense);
  tester.BeginStroke(dense[0]);
  EXPECT_FALSE(tester.TraceStroke2({0.22f, 0.5f}));
  EXPECT_EQ(tester.segmentIndex, 2);
  // A finger at rest searches this segment and the next only.
  EXPECT_FALSE(tester.TraceStroke2({0.22f, 0.5f}));
  EXPECT_EQ(tester.segmentIndex, 2);
}

TEST(StrokeTester, SecondRuleFailsAZigZagInsideTheCorridor) {
  DStrokeTester tester;
  tester.SetStroke({{0.0f, 0.5f}, {1.0f, 0.5f}});
  tester.BeginStroke({0, 0.5f});
  int calls = 0;
  Vec2 failedFrom{0};
  for (int k = 1; k <= 40 && !tester.ended; ++k) {
    failedFrom = tester.last_p;
    tester.TraceStroke2({0.025f * k, k % 2 ? 0.6f : 0.5f});
    ++calls;
  }
  EXPECT_TRUE(tester.ended);
  EXPECT_FALSE(tester.valid);
  EXPECT_EQ(tester.limitedCurvatureCalculator.dirChanges, 4);
  // The failing call leaves the last position where it was.
  EXPECT_EQ(tester.last_p, failedFrom);
  // Long before the finger reaches the end.
  EXPECT_LT(calls, 30);
}

TEST(CurvatureCounter, CountsOnlyReversalsAfterEnoughTravel) {
  LimitedCurvatureCalculator counter;
  counter.Reset();
  for (const auto [y, dx] :
       {std::pair{0.f, .5f}, {1.f, .5f}, {1.f, .5f}, {0.f, .5f}, {0.f, .5f}, {1.f, .5f}}) {
    counter.AddValue(y, dx);
  }
  EXPECT_EQ(counter.dirChanges, 2);

  // Nothing is compared until more than 0.02 has been travelled.
  counter.Reset();
  counter.AddValue(0, 0.01f);
  EXPECT_EQ(counter.AddValue(1, 0.01f), 0);
  EXPECT_EQ(counter.AddValue(1, 0.01f), 0);
  EXPECT_EQ(counter.AddValue(2, 0.01f), 2);
}

}  // namespace
}  // namespace brinko
