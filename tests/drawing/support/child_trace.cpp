/*
 * Makes finger traces for tests, from a believable child's hand to scribbles and short cuts, and
 * plays them to the stroke rules or to a running tracing surface. A trace is built by walking
 * along a stroke by distance, one position a frame, and pushing each position sideways off the
 * line. Traces are in the same coordinates as the stroke and are converted to screen pixels only
 * for the driver. The random parts come from a seed, so a failing trace can be made again.
 */
#include "tests/drawing/support/child_trace.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "drawing/engine/stroke_tester.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/driver.h"

namespace brinko::tracing_test {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A stroke walked by distance: where it is and which way it runs at a distance from its start.
class Walk final {
 public:
  // Stores the distance from the start to each point: points at x = 0, 0.3 and 0.5 on a level line
  // give 0, 0.3 and 0.5. The stroke needs at least one point and must outlive the walk, which only
  // refers to it.
  explicit Walk(const Stroke& stroke) : stroke(stroke) {
    lengths.push_back(0);
    for (size_t k = 1; k < stroke.size(); ++k)
      lengths.push_back(lengths.back() + glm::distance(stroke[k - 1], stroke[k]));
  }

  float Length() const { return lengths.back(); }

  Vec2 At(float distance) const { return Point(distance).first; }
  /// The unit normal there, to the left of the way the stroke runs.
  Vec2 NormalAt(float distance) const {
    // Averaged over a little of the stroke, so that a corner turns the hand smoothly.
    constexpr float kSpan = 0.03f;
    const Vec2 along =
        At(std::min(distance + kSpan, Length())) - At(std::max(distance - kSpan, 0.f));
    // A dot, or a stretch whose two ends coincide, has no direction, and normalizing it would
    // divide by zero; straight up is used instead.
    if (glm::dot(along, along) < 1e-12f) return {0, 1};
    const Vec2 unit = glm::normalize(along);
    return {-unit.y, unit.x};
  }

 private:
  // Returns the position and the index of the point that closes its segment. With lengths 0, 0.3
  // and 0.5, a distance of 0.4 finds k = 2, a piece of 0.2 and a share of one half.
  std::pair<Vec2, size_t> Point(float distance) const {
    if (stroke.size() == 1) return {stroke[0], 0};
    distance = std::clamp(distance, 0.0f, Length());
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
    // At the full length upper_bound finds nothing larger and returns the end; the clamp brings
    // that back to the last segment.
    const size_t k =
        std::clamp<size_t>(static_cast<size_t>(after - lengths.begin()), 1, stroke.size() - 1);
    const float piece = lengths[k] - lengths[k - 1];
    // A piece has no length only when the walk is at its end and the last points coincide; the
    // share of 1 then avoids dividing by zero.
    const float share = piece > 0 ? (distance - lengths[k - 1]) / piece : 1;
    return {glm::mix(stroke[k - 1], stroke[k], share), k};
  }

  const Stroke& stroke;
  std::vector<float> lengths;
};

/// Follows a stroke at a changing speed, offset sideways by `offset`(travelled, frame).
template <class Offset, class Speed>
std::vector<Vec2> Follow(const Stroke& stroke, Offset offset, Speed speedAt) {
  const Walk walk(stroke);
  std::vector<Vec2> trace;
  float travelled = 0;
  for (;;) {
    trace.push_back(walk.At(travelled) + walk.NormalAt(travelled) * offset(travelled));
    // Tested after the position is added, so the end itself is always in the trace and a dot still
    // yields one position.
    if (travelled >= walk.Length()) break;
    // The cap lands exactly on the length, which is what ends the loop. The speed must stay above
    // zero on the whole, or the end is never reached.
    travelled = std::min(travelled + speedAt(travelled) * kFrame, walk.Length());
  }
  // The finger rests on the end for a few frames before it lifts.
  for (int rest = 0; rest < 3; ++rest)
    trace.push_back(trace.back());
  return trace;
}

Verdict Judge(const Stroke& stroke, const std::vector<Vec2>& trace, bool second) {
  DStrokeTester tester;
  tester.SetStroke(stroke);
  // The first position only puts the finger down; the rules see the trace from the second on. An
  // empty trace throws here.
  tester.BeginStroke(trace.at(0));
  for (size_t k = 1; k < trace.size(); ++k) {
    const bool over = second ? tester.TraceStroke2(trace[k]) : tester.TraceStroke(trace[k]);
    if (over) return tester.valid ? Verdict::Right : Verdict::Wrong;
  }
  // The trace ran out before the rule reached a verdict, which is neither right nor wrong.
  return Verdict::Unfinished;
}

}  // namespace

std::vector<Vec2> ChildTrace(const Stroke& stroke, uint64_t seed, const Hand& hand) {
  // The draws below share one generator, so adding or reordering one changes the traces of every
  // seed.
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<float> unit(0, 1);
  std::normal_distribution<float> shake(0, hand.shake);
  // The side is drawn once, so the hand drifts to the same side along the whole stroke.
  const float side = unit(random) < 0.5f ? -1.0f : 1.0f;
  const float swayPhase = unit(random) * 2 * std::numbers::pi_v<float>;
  const float speedPhase = unit(random) * 2 * std::numbers::pi_v<float>;
  // The speed rises and falls about twice over a letter's stroke.
  const float speedLength = 0.35f + 0.2f * unit(random);
  const float landingAngle = unit(random) * 2 * std::numbers::pi_v<float>;
  // A shift of fixed size in a random direction. It is added in full to the first position and
  // fades by a sixth each frame, so the fourth has half of it and the seventh none.
  const Vec2 landing = Vec2(std::cos(landingAngle), std::sin(landingAngle)) * hand.landing;

  // Adds a constant drift, a slow wave that repeats every swayLength travelled, and a fresh random
  // shake for each frame.
  const auto offset = [&](float travelled) {
    return side * hand.drift +
           hand.sway *
               std::sin(swayPhase + 2 * std::numbers::pi_v<float> * travelled / hand.swayLength) +
           shake(random);
  };
  const auto speedAt = [&](float travelled) {
    // A swing of 0.3 moves the speed between 0.7 and 1.3 times its mean; a swing below 1 keeps the
    // finger going forward.
    return hand.speed * (1 + hand.speedSwing * std::sin(speedPhase + 2 * std::numbers::pi_v<float> *
                                                                         travelled / speedLength));
  };
  std::vector<Vec2> trace = Follow(stroke, offset, speedAt);
  // Coming down a little off the start, the finger finds the line within the first frames.
  for (size_t k = 0; k < trace.size() && k < 6; ++k)
    trace[k] += landing * (1 - static_cast<float>(k) / 6);
  return trace;
}

std::vector<Vec2> ReversedTrace(const Stroke& stroke, uint64_t seed, const Hand& hand) {
  // The points are turned round before the hand is applied, so only the direction is wrong and the
  // wobble is as natural as in a right trace.
  return ChildTrace(Stroke(stroke.rbegin(), stroke.rend()), seed, hand);
}

std::vector<Vec2> ScribbleTrace(const Stroke& stroke, uint64_t seed, float reach, float period) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<float> unit(0, 1);
  const float phase = unit(random) * 2 * std::numbers::pi_v<float>;
  const auto offset = [&](float travelled) {
    // Swings to both sides by `reach`, once over each `period` of distance. At the speed of 0.3 a
    // frame covers 0.005, so a period of 0.1 takes 20 frames.
    return reach * std::sin(phase + 2 * std::numbers::pi_v<float> * travelled / period);
  };
  return Follow(stroke, offset, [](float) { return 0.3f; });
}

std::vector<Vec2> StraightDrag(const Stroke& stroke, float speed) {
  // Only the two ends are kept, so a curved stroke is cut across, while a straight one is traced
  // correctly.
  const Stroke line{stroke.front(), stroke.back()};
  return Follow(line, [](float) { return 0.0f; }, [speed](float) { return speed; });
}

Verdict JudgeFirstRule(const Stroke& stroke, const std::vector<Vec2>& trace) {
  return Judge(stroke, trace, false);
}

Verdict JudgeSecondRule(const Stroke& stroke, const std::vector<Vec2>& trace) {
  return Judge(stroke, trace, true);
}

std::vector<Vec2> ToScreen(DynamicFreeTracing& judge, const std::vector<Vec2>& trace) {
  std::vector<Vec2> pixels;
  pixels.reserve(trace.size());
  // Uses the picture's object when the judge has one and the judge's own object otherwise.
  const Object& surface = judge.imageBase ? *judge.imageBase->object : *judge.object;
  for (const Vec2& point : trace)
    pixels.push_back(Ui::WorldToScreen(surface, judge.Canvas2World(point)));
  return pixels;
}

void UntilJudging(drive::Driver& driver, DynamicFreeTracing& judge) {
  driver.Until(
      [&] {
        // A judge that has stopped also ends the wait, since it will not enter its drawing state
        // again by itself; callers that need a finger to be taken check IsRunning afterwards.
        return !judge.IsRunning() ||
               dynamic_cast<DynamicFreeTracing::DrawingState*>(judge.CurrentState()) != nullptr;
      },
      "the tracing judge to take a finger", 60);
}

std::vector<Stroke> JoinedStrokes(const DynamicFreeTracing& judge) {
  // A stroke that starts where the last one ended is traced on without lifting the finger.
  constexpr float kJoint = 0.01f;
  std::vector<Stroke> chains;
  for (const Stroke& stroke : judge.pattern) {
    if (!chains.empty() && judge.isCursive &&
        glm::distance(chains.back().back(), stroke.front()) < kJoint) {
      // The first point is skipped because it repeats the joint: two strokes of three points that
      // meet become one chain of five.
      chains.back().insert(chains.back().end(), stroke.begin() + 1, stroke.end());
    } else {
      chains.push_back(stroke);
    }
  }
  return chains;
}

// Returns how often the finger came down, which is fewer than the strokes when some of them join.
// A refused chain is not tried again.
int TracePattern(drive::Driver& driver, DynamicFreeTracing& judge, uint64_t seed,
                 const Hand& hand) {
  int traced = 0;
  // Taken once before the first touch, so the count and order of the chains stay fixed while the
  // judge moves through its states.
  const std::vector<Stroke> chains = JoinedStrokes(judge);
  for (size_t k = 0; k < chains.size(); ++k) {
    UntilJudging(driver, judge);
    if (!judge.IsRunning()) break;
    // Each chain gets its own seed, so the hand differs from stroke to stroke but repeats from run
    // to run.
    driver.Trace(ToScreen(judge, ChildTrace(chains[k], seed + k, hand)));
    ++traced;
  }
  return traced;
}

}  // namespace brinko::tracing_test
