#pragma once

#include <cstdint>
#include <vector>

#include "drawing/engine/strokes.h"

namespace brinko {
class DynamicFreeTracing;
namespace drive {
class Driver;
}
}  // namespace brinko

/// Finger paths for trying the tracing judges on any pattern: the way a child traces a stroke, and
/// the ways a stroke is traced wrongly. Each gives one position a frame, at 60 frames a second, in
/// canvas units; the first is where the finger comes down and the last where it lifts.
namespace brinko::tracing_test {

/// How unsteady the hand is. The defaults are a five-year-old's: the finger comes down a little
/// off the start, drifts to one side of the line and sways slowly about it, shakes a little from
/// frame to frame, and speeds up and slows down along the way.
struct Hand {
  /// Canvas units a second, on average.
  float speed = 0.45f;
  /// The speed swings between (1 - share) and (1 + share) of the average.
  float speedSwing = 0.5f;
  /// How far to one side of the line the finger keeps.
  float drift = 0.018f;
  /// The slow sway about that, and the distance along the stroke over which it repeats.
  float sway = 0.014f;
  float swayLength = 1.2f;
  /// The shake of each frame.
  float shake = 0.0008f;
  /// How far from the first point the finger comes down.
  float landing = 0.02f;
};

/// A child's trace of the stroke from its first point to its last.
std::vector<Vec2> ChildTrace(const Stroke& stroke, uint64_t seed, const Hand& hand = {});
/// The same hand, from the last point to the first.
std::vector<Vec2> ReversedTrace(const Stroke& stroke, uint64_t seed, const Hand& hand = {});
/// Along the stroke, but zig-zagging across it within `reach` of the line every `period` of travel.
std::vector<Vec2> ScribbleTrace(const Stroke& stroke, uint64_t seed, float reach = 0.07f,
                                float period = 0.05f);
/// A straight line from the stroke's first point to its last, at an even speed.
std::vector<Vec2> StraightDrag(const Stroke& stroke, float speed = 0.45f);

/// How a stroke tester's rule judged a trace.
enum class Verdict { Right, Wrong, Unfinished };
/// Feeds the trace to a tester with its defaults, one position a call.
Verdict JudgeFirstRule(const Stroke& stroke, const std::vector<Vec2>& trace);
Verdict JudgeSecondRule(const Stroke& stroke, const std::vector<Vec2>& trace);

/// The screen pixels of canvas positions on a free tracing judge.
std::vector<Vec2> ToScreen(DynamicFreeTracing& judge, const std::vector<Vec2>& trace);
/// The judge's strokes as a finger traces them: those that a cursive judge joins become one.
std::vector<Stroke> JoinedStrokes(const DynamicFreeTracing& judge);
/// Traces the judge's pattern with a child's hand through the screen, waiting for each example
/// and reaction to end first. Gives the number of times the finger came down.
int TracePattern(drive::Driver& driver, DynamicFreeTracing& judge, uint64_t seed,
                 const Hand& hand = {});
/// Waits until the judge takes a finger, or has nothing more to judge.
void UntilJudging(drive::Driver& driver, DynamicFreeTracing& judge);

}  // namespace brinko::tracing_test
