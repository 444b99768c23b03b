/*
 * Puts a tracing surface in a bare scene and feeds it finger paths made from the letter patterns,
 * to see which the judge takes and which it refuses. Start loads a pattern, zeroes the counters
 * and steps until the judge is judging; traces then go in through the driver, and the judge's
 * callbacks raise the counters that the tests read. One fixture serves all the letters of a test,
 * so each letter has to begin with Start.
 */
#include <gmock/gmock.h>

#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/scene/find.h"
#include "platform/ui/canvas.h"
#include "tests/drawing/support/child_trace.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko::cursive {
namespace {

using namespace tracing_test;

constexpr const char* kLetters[] = {"a", "b", "c", "d", "e",  "f", "g", "h",  "i", "j",
                                    "k", "l", "m", "n", "nn", "o", "p", "q",  "r", "s",
                                    "t", "u", "v", "w", "x",  "y", "z", "ll", "ch"};

// The 29 letters in two kinds give 58 paths, all the upper ones first, such as "a_upper_cursive"
// and later "ch_lower_cursive".
std::vector<std::string> AllPaths() {
  std::vector<std::string> paths;
  for (const char* kind : {"upper", "lower"}) {
    for (const char* letter : kLetters)
      paths.push_back(
          fmt::format("Challenges/Patterns/Letters/Letters Cursive/{}_{}_cursive", letter, kind));
  }
  return paths;
}

/// The judge as the cursive games set it up, on the phone, with what it reports.
class CursivePaths : public testing::Test {
 protected:
  CursivePaths() : driver({.screen = kPhoneScreen}) {
    Scenes::Register("Bench", [](Scene& scene) {
      theme::AddBackdrop(scene, theme::Backdrop::Paper);
      Object& canvas = *Canvas::CreateOverlay("Canvas").object;
      AddTracingSurface(*theme::AddPanel(canvas, "TracingArea", {.w = 180, .h = 180}).object,
                        "Surface", {.w = -12, .h = -12}, {.penThickness = 0.02f});
    });
    driver.LoadScene("Bench");
    judge = FindComponent<DynamicFreeTracing>();
    judge->onPathFinishCallback = [this] { ++finished; };
    judge->onStrokeImmediateWrongCallback = [this] { ++wrong; };
  }

  void Start(const std::string& path) {
    const std::optional<Pattern> pattern = LetterPaths::LoadPattern(path);
    ASSERT_TRUE(pattern) << path;
    judge->StartDrawing(*pattern, {});
    // Zeroed after StartDrawing, so a callback fired while the drawing is being replaced is not
    // charged to the new letter.
    finished = wrong = 0;
    UntilJudging(driver, *judge);
  }

  /// Whether one finger path on the first chain of strokes was refused.
  bool Refused(const std::vector<Vec2>& trace) {
    // Compared with the count before the trace, so several refusals can be checked in a row
    // without a reset.
    const int before = wrong;
    driver.Trace(ToScreen(*judge, trace));
    driver.Step(2);
    return wrong > before;
  }

  drive::Driver driver;
  Ref<DynamicFreeTracing> judge;
  int finished = 0;
  int wrong = 0;
};

TEST_F(CursivePaths, AChildsTraceOfEveryLetterIsAccepted) {
  for (const std::string& path : AllPaths()) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Start(path);
      const int lifts = TracePattern(driver, *judge, seed * 101);
      driver.Step(2);
      EXPECT_EQ(finished, 1) << path << " seed " << seed << " after " << lifts << " lifts";
      EXPECT_EQ(wrong, 0) << path << " seed " << seed;
    }
  }
}

TEST_F(CursivePaths, BackwardsScribbledAndStraightTracesAreRefused) {
  int straightRefused = 0;
  int curved = 0;
  for (const std::string& path : AllPaths()) {
    Start(path);
    const Stroke chain = JoinedStrokes(*judge).front();
    EXPECT_TRUE(Refused(ReversedTrace(chain, 7))) << path;
    UntilJudging(driver, *judge);
    EXPECT_TRUE(Refused(ScribbleTrace(chain, 7))) << path;
    UntilJudging(driver, *judge);
    // A straight drag passes only where the chain never strays from the line by the tolerance.
    float farthest = 0;
    for (const Vec2& point : chain) {
      farthest = std::max(farthest, DistanceToSegment(point, chain.front(), chain.back()));
    }
    // Chains that stray between one and two tolerances are left out as too close to call: with a
    // maxError of 10, one straying 15 is skipped and one straying 25 has to be refused.
    if (farthest > 2 * judge->maxError) {
      ++curved;
      straightRefused += Refused(StraightDrag(chain)) ? 1 : 0;
      // The running totals are compared at each letter, so the first failure names the path whose
      // straight drag got through.
      EXPECT_EQ(straightRefused, curved) << path;
    }
  }
  // Keeps the straight check from passing on too few letters.
  EXPECT_GT(curved, 40);
}

}  // namespace
}  // namespace brinko::cursive
