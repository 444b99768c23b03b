/*
 * Checks how strictly the writing surface judges strokes, for every item of four activities. The
 * fixture enters the activity, takes the first surface of its first level and puts its own
 * counters in place of the surface's callbacks. It then sets one item after another, traces wrong
 * strokes followed by good ones, and compares the counters with a copy taken before the item.
 * Traces are made in the pattern's coordinates and turned into screen pixels just before they are
 * drawn.
 */
#include <gtest/gtest.h>

#include "games/writing/levels.h"
#include "games/writing/writing_surface.h"
#include "platform/scene/find.h"
#include "tests/drawing/support/child_trace.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

/// From the stroke's start, square to its first piece, well out of its path.
std::vector<Vec2> Astray(const Stroke& stroke) {
  const Vec2 start = stroke.front();
  // Needs two different points at the start of the stroke, as a piece of no length has no
  // direction. The caller leaves out strokes of a single point.
  const Vec2 along = glm::normalize(stroke.at(1) - start);
  Vec2 across(-along.y, along.x);
  // Of the two directions square to the stroke, the one towards the middle is taken, so that the
  // trace stays on the surface. A stroke that starts at (0.5, 0.9) and runs left is left
  // downwards.
  if (glm::dot(across, Vec2(0.5f) - start) < 0) across = -across;
  std::vector<Vec2> trace;
  // The 41 points lie 0.008 apart, so the trace ends 0.32 from the start: from (0.5, 0.9) it goes
  // down to (0.5, 0.58).
  for (int frame = 0; frame <= 40; ++frame)
    trace.push_back(start + across * (0.008f * frame));
  return trace;
}

struct Counts {
  int accepted = 0;
  int refused = 0;
};

/// Writes every item of an activity on the surface of its first level, each first stroke once
/// astray and then every stroke with a child's hand.
class WritingJudge
    : public testing::TestWithParam<std::pair<std::string, std::vector<std::string>>> {
 protected:
  void WriteAll() {
    const auto& [slug, items] = GetParam();
    drive::EnterActivity(driver, slug);
    driver.Until([] { return static_cast<bool>(FindComponent<Challenge_C2_Level>()); },
                 "the first level");
    surface = FindComponent<Challenge_C2_Level>()->Surfaces().at(0);
    driver.Until([&] { return surface->started; }, "the surface");
    surface->difficulty = 3;
    // From here on the surface reports only to the counters. The win callbacks are emptied, so
    // whatever the level had put there no longer runs and the loop below alone picks the next
    // item.
    surface->pre_fail_callback = [this] { ++counts.refused; };
    surface->segment_completed_callback = [this] { ++counts.accepted; };
    surface->pre_win_callback = nullptr;
    surface->win_callback = nullptr;

    uint64_t seed = 1;
    int strokes = 0;
    for (const std::string& item : items) {
      SCOPED_TRACE(slug + " " + item);
      // The surface must have finished with the previous item before it is given a new one.
      driver.Until([&] { return surface->acc_time <= 0 && surface->new_letter == 0; }, "a pause");
      surface->SetLetter(item);
      // A copy, so that the strokes being traced stay the same even when the surface moves on to
      // something else.
      const Pattern pattern = surface->points;
      ASSERT_FALSE(pattern.empty());
      strokes += static_cast<int>(pattern.size());
      const Counts before = counts;
      for (size_t k = 0; k < pattern.size(); ++k) {
        // Only the first stroke is tried wrongly. The refusals must leave the surface on that
        // stroke, since the good trace that follows is the same one.
        if (k == 0 && pattern[0].size() > 1) {
          Trace(Astray(pattern[0]));
          EXPECT_EQ(counts.refused, before.refused + 1) << "a stroke astray was taken";
          if (PolylineLength(pattern[0]) > 0.5f) {
            // Lifted half way: a closed shape is not over where it began either.
            std::vector<Vec2> half = tracing_test::ChildTrace(pattern[0], seed++);
            half.resize(half.size() / 2);
            Trace(half);
            EXPECT_EQ(counts.refused, before.refused + 2) << "half a stroke was taken";
          }
        }
        Trace(pattern[k].size() > 1 ? tracing_test::ChildTrace(pattern[k], seed++)
                                    : std::vector<Vec2>{pattern[k][0]});
        EXPECT_EQ(counts.accepted, before.accepted + static_cast<int>(k) + 1)
            << "stroke " << k << " of a child's hand was refused";
        // The expected total rises with k, so after one refused stroke each later comparison would
        // fail as well and hide the first cause.
        if (counts.accepted != before.accepted + static_cast<int>(k) + 1) return;
      }
      EXPECT_TRUE(surface->completedDraw || surface->new_letter > 0);
    }
    EXPECT_EQ(counts.accepted, strokes);
    // Up to two items may add no refusal, as when the first stroke is a single point. For the 20
    // shapes at least 18 refusals are needed.
    EXPECT_GE(counts.refused, static_cast<int>(items.size()) - 2);
  }

  void Trace(const std::vector<Vec2>& trace) {
    // A trace drawn before the surface waits for a stroke would not be judged, and the counts
    // would be off by one.
    driver.Until([&] { return surface->IsWaitingForStroke(); }, "the guide");
    std::vector<Vec2> pixels;
    for (const Vec2& point : trace)
      pixels.push_back(surface->ScreenPoint(point));
    driver.Trace(pixels);
  }

  // Declared first and therefore destroyed last, so the reference to the surface is let go before
  // the app is.
  drive::AppDriver driver;
  Ref<Challenge_C2_Draw> surface;
  Counts counts;
};

/// As the levels give them, whatever the case that is written.
std::vector<std::string> Letters() {
  // Gives 27 items: the 26 letters from A to Z, with Ñ right after N.
  std::vector<std::string> letters;
  for (char c = 'A'; c <= 'Z'; ++c) {
    letters.emplace_back(1, c);
    if (c == 'N') letters.emplace_back("Ñ");
  }
  return letters;
}

// Both ends are included, so 0 to 9 gives ten items. The list is empty when the first number is
// above the last.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> numbers;
  for (int n = from; n <= to; ++n)
    numbers.push_back(std::to_string(n));
  return numbers;
}

TEST_P(WritingJudge, TakesAChildsHandAndRefusesAStrokeAstray) {
  WriteAll();
}

// The activity's slug becomes the name of its test, so slugs must differ and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryItem, WritingJudge,
                         testing::Values(std::pair{std::string("KIN_LIN_1_Uppercase"), Letters()},
                                         std::pair{std::string("KIN_LIN_2_Lowercase"), Letters()},
                                         std::pair{std::string("KIN_MAT_1_Numbers"), Numbers(0, 9)},
                                         std::pair{std::string("KIN_MAT_2_Shapes"),
                                                   Numbers(1, 20)}),
                         [](const auto& info) { return info.param.first; });

}  // namespace
}  // namespace brinko
