#pragma once

#include <limits>

#include "drawing/engine/strokes.h"

namespace brinko {

/// Counts how often a measured value turns between rising and falling, taking no notice of small
/// or short changes: a change counts only after more than `xmin` of travel, and only when its slope
/// over that travel exceeds `threshold`. A finger that zig-zags across a stroke is caught by it.
class LimitedCurvatureCalculator final {
 public:
  void Reset();
  /// Adds the value y measured after a travel of dx; gives the value now compared against.
  float AddValue(float y, float dx);

  float lastY = 0;
  float dir = 0;
  int dirChanges = 0;
  float threshold = 1.1f;
  float xmin = 0.02f;
  float accx = 0;
  bool started = false;
};

/// Judges one stroke while a finger traces it: fed the finger's position once a frame, it tells
/// when the stroke is over and whether it was traced well. The finger must stay within
/// `min_distance` of the straight pieces between the stroke's points and follow them forwards.
///
/// For each stroke: `SetStroke`, `BeginStroke` as the finger comes down, then a rule once a frame
/// until it gives true or the finger lifts; then `ended` and `valid` tell how it went (a lifted
/// finger with `ended` false left the stroke unfinished).
class DStrokeTester final {
 public:
  /// Resets the progress; a failed verdict stays until `BeginStroke`.
  void SetStroke(const Stroke& stroke);
  /// Needs a stroke of at least one point.
  void BeginStroke(Vec2 p);
  /// The rule of the shape games: the finger may step back over a point it passed. Needs a stroke
  /// of at least two points.
  bool TraceStroke(Vec2 p);
  /// The rule of the writing games: it looks ahead along the finger's motion, and fails a stroke
  /// whose distance swings more than `maxCurvatureChanges` times.
  bool TraceStroke2(Vec2 p);
  /// How far the finger came down from the stroke's start and, for an unfinished stroke, how far
  /// the rest of it lies from where the finger stopped.
  void Evaluate();

  LimitedCurvatureCalculator limitedCurvatureCalculator;
  int maxCurvatureChanges = 3;
  Stroke points;
  Vec2 last_p{0};
  int i = 0;
  float mean = 0;
  float variance = 0;
  float sd = 0;
  bool valid = true;
  float X_sum = 0;
  float X2_sum = 0;
  int n = 0;
  Vec2 last_bp{0};
  float min_distance = 0.13f;
  bool ended = false;
  int segmentIndex = 0;

 private:
  void Accumulate(Vec2 b, Vec2 u);
  void ResetProgress();
  bool Fail();
};

/// Where a finger has got to along a stroke.
struct StrokeFollow {
  /// -1 when no segment was in reach.
  int segment = -1;
  float distance2 = std::numeric_limits<float>::infinity();
  /// The point of that segment nearest to the finger.
  Vec2 closest{0};
  /// How much of the stroke is left from there to its last point.
  float remaining = std::numeric_limits<float>::infinity();
};

/// The segment nearest to the finger, now at `now`, among those from `from` on up to the points
/// that its movement from `last` passed within `reach` of, and not beyond the one of them that lies
/// furthest along the movement. A finger at rest reaches every point. So the finger advances only
/// over what it passed near, and never jumps to a far part of the stroke that happens to lie close.
StrokeFollow FollowStroke(const Stroke& stroke, int from, Vec2 last, Vec2 now, float reach);

/// Whether a segment at a squared distance d2 from the finger, running along `along`, is a better
/// match than the best so far: it is nearer, or, where the two lie as near as each other (a stroke
/// that doubles back over itself, or the point where two segments meet), it runs more the way the
/// finger moves. Without that, a finger that turns back along a stroke would be held to the part
/// it came down.
bool IsBetterSegment(float d2, Vec2 along, float best2, Vec2 bestAlong, Vec2 motion);

/// The distance from p to the segment from a to b.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
float SquaredDistanceToSegment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace brinko
