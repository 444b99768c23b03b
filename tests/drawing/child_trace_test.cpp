/*
 * Checks the imitation of a child's finger that other drawing tests feed to the judges. Generated
 * traces go through both judging rules, across several kinds of stroke and several seeds, and must
 * be accepted, while traces made wrong on purpose must be refused. One test measures the motion
 * itself, frame by frame, for its speed and its wobble.
 */
#include "tests/drawing/support/child_trace.h"

#include <gmock/gmock.h>

#include <numbers>

#include "drawing/engine/strokes.h"

namespace brinko::tracing_test {
namespace {

Stroke Circle(float radius, int points) {
  Stroke stroke;
  for (int k = 0; k <= points; ++k) {
    const float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * k / points;
    stroke.push_back(Vec2(0.5f) + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return stroke;
}

/// Strokes of the kinds that letters, digits and shapes are made of.
const std::vector<std::pair<const char*, Stroke>> kStrokes = {
    {"a straight line", {{0.2f, 0.8f}, {0.2f, 0.2f}}},
    {"a circle", Circle(0.3f, 40)},
    {"a zig-zag", {{0.15f, 0.2f}, {0.3f, 0.8f}, {0.5f, 0.35f}, {0.7f, 0.8f}, {0.85f, 0.2f}}},
    {"a stroke that doubles back",
     {{0.3f, 0.7f}, {0.3f, 0.2f}, {0.3f, 0.55f}, {0.5f, 0.7f}, {0.7f, 0.55f}, {0.7f, 0.2f}}},
    {"a short tick", {{0.45f, 0.5f}, {0.55f, 0.6f}}},
};

TEST(ChildTrace, IsAcceptedByBothRulesOnEveryKindOfStroke) {
  for (const auto& [name, stroke] : kStrokes) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      const std::vector<Vec2> trace = ChildTrace(stroke, seed);
      EXPECT_EQ(JudgeFirstRule(stroke, trace), Verdict::Right) << name << ", seed " << seed;
      EXPECT_EQ(JudgeSecondRule(stroke, trace), Verdict::Right) << name << ", seed " << seed;
    }
  }
}

TEST(ChildTrace, MovesUnevenlyAtSixtyFramesASecondAndWobbles) {
  const Stroke line{{0.1f, 0.5f}, {0.9f, 0.5f}};
  const std::vector<Vec2> trace = ChildTrace(line, 3);
  float slowest = 1;
  float fastest = 0;
  float furthest = 0;
  // The first and last few points are left out, so the ends do not decide the speeds. The test
  // adds 4 to k because subtracting from an unsigned size below 4 would wrap round to a huge
  // number.
  for (size_t k = 6; k + 4 < trace.size(); ++k) {
    const float step = glm::distance(trace[k], trace[k - 1]) * 60;
    slowest = std::min(slowest, step);
    fastest = std::max(fastest, step);
    furthest = std::max(furthest, std::abs(trace[k].y - 0.5f));
  }
  // A trace too short to measure leaves fastest at 0 and slowest at 1, so it fails here instead of
  // passing unmeasured.
  EXPECT_GT(fastest, 2 * slowest);
  EXPECT_GT(furthest, 0.01f);
  EXPECT_LT(furthest, 0.06f);
  // About two seconds for the line, as a child takes.
  EXPECT_NEAR(static_cast<float>(trace.size()) / 60, 0.8f / 0.45f, 0.5f);
}

TEST(ChildTrace, WrongWaysAreRefusedWhereTheRulesRefuseThem) {
  const Stroke& circle = kStrokes[1].second;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    // The rules get different mistakes: the first judges a backwards zig-zag against the circle,
    // the second the zig-zag against itself drawn backwards. The indexes depend on the order of
    // kStrokes.
    EXPECT_EQ(JudgeFirstRule(circle, ReversedTrace(kStrokes[2].second, seed)), Verdict::Wrong);
    EXPECT_EQ(JudgeSecondRule(kStrokes[2].second, ReversedTrace(kStrokes[2].second, seed)),
              Verdict::Wrong);
    // Only the second rule counts swings.
    EXPECT_EQ(JudgeSecondRule(circle, ScribbleTrace(circle, seed)), Verdict::Wrong);
  }
  // The arc climbs from 0.3 to 0.75 and comes back, so its middle lies 0.45 from the straight line
  // between its ends.
  const Stroke arc{{0.2f, 0.3f}, {0.3f, 0.6f}, {0.5f, 0.75f}, {0.7f, 0.6f}, {0.8f, 0.3f}};
  EXPECT_EQ(JudgeFirstRule(arc, StraightDrag(arc)), Verdict::Wrong);
  EXPECT_EQ(JudgeSecondRule(arc, StraightDrag(arc)), Verdict::Wrong);
}

}  // namespace
}  // namespace brinko::tracing_test
