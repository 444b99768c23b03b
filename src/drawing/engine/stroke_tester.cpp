/*
 * Follows a finger along a stroke frame by frame and decides when the stroke is over and whether
 * it was good. Both rules compare the movement from `last_p` to the new position with the stroke's
 * points, so `last_p` is updated only after the judging is done. One rule walks the index `i`
 * forwards or backwards over the points passed; the other moves `segmentIndex` forwards through
 * `FollowStroke` and also counts swings in the distance. Either reports the end by returning true,
 * with the verdict left in `valid`. The sums behind `mean` and `sd` are fed when the stroke begins
 * and by `Evaluate`, not while tracing.
 */
#include "drawing/engine/stroke_tester.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"

namespace brinko {
namespace {

constexpr float kShortSegment = 0.00001f;
constexpr float kFarAway = 10'000'000;

/// For the first rule, a segment too short to project on counts as its end point.
float GuardedDistance(Vec2 p, Vec2 a, Vec2 b) {
  // The squared length is compared, so the limit is a length of about 0.0032.
  if (glm::dot(b - a, b - a) < kShortSegment) return glm::distance(p, b);
  return DistanceToSegment(p, a, b);
}

}  // namespace

bool IsBetterSegment(float d2, Vec2 along, float best2, Vec2 bestAlong, Vec2 motion) {
  // Farther apart than this, segments are told apart by distance alone.
  constexpr float kAsNear = 0.001f;
  // The first candidate meets an infinite best and wins on distance. Later, distances of 0.1000
  // and 0.1005 count as equal and direction decides, while 0.100 and 0.102 do not.
  if (!std::isfinite(best2) || std::abs(std::sqrt(d2) - std::sqrt(best2)) > kAsNear)
    return d2 < best2;
  const float moved = glm::length(motion);
  // A finger at rest has no direction to compare, so the earlier segment is kept.
  if (moved == 0) return false;
  const auto share = [&](Vec2 direction) {
    const float length = glm::length(direction);
    return length > 0 ? glm::dot(direction, motion) / (length * moved) : -1.0f;
  };
  return share(along) > share(bestAlong);
}

StrokeFollow FollowStroke(const Stroke& stroke, int from, Vec2 last, Vec2 now, float reach) {
  const int count = static_cast<int>(stroke.size());
  const auto point = [&](int index) { return stroke[static_cast<size_t>(index)]; };
  const Vec2 motion = now - last;
  const bool still = glm::dot(motion, motion) == 0;

  int reached = from;
  while (reached < count - 1 &&
         (still || SquaredDistanceToSegment(point(reached + 1), last, now) <= reach * reach))
    ++reached;
  // The strict comparison keeps the earliest point on a tie. At rest every product is 0: with six
  // points and `from` 1, `reached` is 5 but `furthest` is 2, so only segments 1 and 2 are
  // searched.
  int furthest = -1;
  float best = -std::numeric_limits<float>::infinity();
  for (int k = from + 1; k <= reached - 1; ++k) {
    const float along = glm::dot(point(k) - last, motion);
    if (along > best) {
      best = along;
      furthest = k;
    }
  }
  int bound = furthest >= 0 ? furthest : reached;
  // Segment k runs from point k to k + 1, so the last one is count - 2; without this step the loop
  // would read past the end.
  if (bound >= count - 1) bound -= 1;

  StrokeFollow follow;
  Vec2 followAlong{0};
  for (int k = from; k <= bound; ++k) {
    const Vec2 a = point(k);
    const Vec2 b = point(k + 1);
    // Two equal points make no segment to follow.
    if (a == b) continue;
    const float d2 = SquaredDistanceToSegment(now, a, b);
    if (d2 > kFarAway) LogInfo("error goes here");
    if (!IsBetterSegment(d2, b - a, follow.distance2, followAlong, motion)) continue;
    const Vec2 ab = b - a;
    follow = {k, d2, a + ab * std::clamp(glm::dot(now - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)};
    followAlong = ab;
  }
  if (follow.segment >= 0) {
    follow.remaining = glm::distance(follow.closest, point(follow.segment + 1));
    for (int k = follow.segment + 1; k + 1 < count; ++k)
      follow.remaining += glm::distance(point(k), point(k + 1));
  }
  return follow;
}

float SquaredDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  const Vec2 offset = p - (a + t * ab);
  return glm::dot(offset, offset);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  return std::sqrt(SquaredDistanceToSegment(p, a, b));
}

void LimitedCurvatureCalculator::Reset() {
  dirChanges = 0;
  lastY = 0;
  dir = 0;
  accx = 0;
  started = false;
}

float LimitedCurvatureCalculator::AddValue(float y, float dx) {
  if (!started) {
    lastY = y;
    started = true;
  }
  // Small changes leave `lastY` alone while the travel grows. With the default limits, a rise from
  // 0.2 to 0.3 after 0.03 of travel has slope 3.3 and sets `dir`; a later fall to 0.1 over another
  // 0.03 counts as the first change, because `dir` was 0 before the rise.
  if (accx > xmin && std::abs(y - lastY) / accx > threshold) {
    const float sign = y - lastY >= 0 ? 1.0f : -1.0f;
    if (sign * dir < 0) ++dirChanges;
    accx = 0;
    lastY = y;
    dir = sign;
    return y;
  }
  accx += dx;
  return lastY;
}

void DStrokeTester::ResetProgress() {
  i = 0;
  n = 0;
  X_sum = 0;
  X2_sum = 0;
  ended = false;
}

void DStrokeTester::SetStroke(const Stroke& stroke) {
  points = stroke;
  ResetProgress();
}

void DStrokeTester::Accumulate(Vec2 b, Vec2 u) {
  const float distance = glm::distance(b, u);
  X_sum += distance;
  X2_sum += distance * distance;
  ++n;
  last_p = u;
  last_bp = b;
}

void DStrokeTester::BeginStroke(Vec2 p) {
  limitedCurvatureCalculator.Reset();
  last_p = p;
  ResetProgress();
  // Must follow `ResetProgress`, which would wipe this first distance from the sums. An empty
  // stroke throws here.
  Accumulate(points.at(0), p);
  valid = true;
  segmentIndex = 0;
}

bool DStrokeTester::Fail() {
  valid = false;
  ended = true;
  return false;
}

bool DStrokeTester::TraceStroke(Vec2 p) {
  if (ended || !valid) return true;
  const float r = min_distance;
  const int last = static_cast<int>(points.size()) - 1;
  const auto point = [&](int index) { return points.at(static_cast<size_t>(index)); };
  // The motion of this frame, and how near a stroke point came to it.
  const auto passed = [&](int index) { return GuardedDistance(point(index), last_p, p); };

  const float d1 = GuardedDistance(p, point(i), point(i + 1));
  const float d2 = passed(i + 1);
  if (d1 >= r && d2 >= r) {
    // Out of the corridor without passing the end: only stepping back over a point saves it.
    for (;;) {
      // Steps back one point at a time, each of which the movement must have passed. With `i` at
      // 2, passing point 2 again and ending near the piece from 1 to 2 leaves `i` at 1.
      const int k = i;
      i = k - 1;
      if (i < 0 || passed(k) >= r) {
        Fail();
        break;
      }
      if (GuardedDistance(p, point(i), point(k)) < r) break;
    }
  } else {
    for (;;) {
      // One fast frame may pass several points: from `i` 0, passing 1 and 2 but not 3 leaves `i`
      // at 2, and the finger must then be near the piece from 2 to 3. Passing the last point but
      // stopping farther than r from it comes round again with j beyond `last`, and fails.
      const int j = i + 1;
      if (j > last) {
        Fail();
        break;
      }
      const float d3 = GuardedDistance(p, point(i), point(j));
      if (passed(j) >= r) {
        if (d3 >= r) Fail();
        break;
      }
      i = j;
      if (j == last && glm::distance(p, point(j)) < r) {
        ended = true;
        valid = true;
        break;
      }
    }
  }
  last_p = p;
  return ended;
}

bool DStrokeTester::TraceStroke2(Vec2 p) {
  const float r = min_distance;
  const int count = static_cast<int>(points.size());
  const Vec2 v = p - last_p;
  const int s = segmentIndex;
  const StrokeFollow follow = FollowStroke(points, s, last_p, p, r);
  const int nearest = follow.segment;
  const float nearest2 = follow.distance2;
  // The distance is measured in units of r, so 0.065 with r at 0.13 is entered as 0.5, while the
  // travel stays in canvas units.
  limitedCurvatureCalculator.AddValue(std::sqrt(nearest2) / r, glm::length(v));
  if (nearest2 > kFarAway) LogInfo("error goes here");
  if (nearest2 > r * r || limitedCurvatureCalculator.dirChanges > maxCurvatureChanges) {
    valid = false;
    ended = true;
    return true;
  }
  // A segment was found if this line is reached: without one `nearest2` is infinite and the stroke
  // has already failed. The index never moves back, as the search starts from it.
  segmentIndex = nearest;
  // On the last segment, or as near the end along the stroke as the end radius: a stroke sampled
  // finely has a last segment too short to find the finger on.
  if ((nearest == count - 2 || follow.remaining < r) &&
      glm::distance(p, points[static_cast<size_t>(count - 1)]) < r) {
    valid = true;
    ended = true;
    return true;
  }
  last_p = p;
  return ended;
}

void DStrokeTester::Evaluate() {
  if (!ended) {
    const Vec2 at = last_p;
    // Calling this twice on an unfinished stroke would add the same points again.
    for (size_t k = static_cast<size_t>(i) + 1; k < points.size(); ++k)
      Accumulate(points[k], at);
  }
  mean = n > 0 ? X_sum / static_cast<float>(n) : 0;
  // The mean of the squares less the square of the mean: distances 0.1 and 0.3 give 0.05 - 0.04 =
  // 0.01, so `sd` is 0.1.
  variance = n > 0 ? X2_sum / static_cast<float>(n) - mean * mean : 0;
  // Rounding can bring the variance of equal distances just below zero, and its root would be NaN.
  sd = std::sqrt(std::max(variance, 0.0f));
}

}  // namespace brinko
