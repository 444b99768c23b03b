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
  if (glm::dot(b - a, b - a) < kShortSegment) return glm::distance(p, b);
  return DistanceToSegment(p, a, b);
}

}  // namespace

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
  const bool still = glm::dot(v, v) == 0;

  int j = s;
  while (j < count - 1 && (still || SquaredDistanceToSegment(points[static_cast<size_t>(j + 1)],
                                                             last_p, p) <= r * r))
    ++j;

  int furthest = -1;
  float best = -std::numeric_limits<float>::infinity();
  for (int k = s + 1; k <= j - 1; ++k) {
    const float along = glm::dot(points[static_cast<size_t>(k)] - last_p, v);
    if (along > best) {
      best = along;
      furthest = k;
    }
  }
  int e = furthest >= 0 ? furthest : j;
  if (e >= count - 1) e -= 1;

  int nearest = -1;
  float nearest2 = std::numeric_limits<float>::infinity();
  for (int k = s; k <= e; ++k) {
    const Vec2 a = points[static_cast<size_t>(k)];
    const Vec2 b = points[static_cast<size_t>(k + 1)];
    // Two equal points make no segment to follow.
    if (a == b) continue;
    const float d2 = SquaredDistanceToSegment(p, a, b);
    if (d2 > kFarAway) LogInfo("error goes here");
    if (d2 < nearest2) {
      nearest2 = d2;
      nearest = k;
    }
  }
  limitedCurvatureCalculator.AddValue(std::sqrt(nearest2) / r, glm::length(v));
  if (nearest2 > kFarAway) LogInfo("error goes here");
  if (nearest2 > r * r || limitedCurvatureCalculator.dirChanges > maxCurvatureChanges) {
    valid = false;
    ended = true;
    return true;
  }
  segmentIndex = nearest;
  if (nearest == count - 2 && glm::distance(p, points[static_cast<size_t>(count - 1)]) < r) {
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
    for (size_t k = static_cast<size_t>(i) + 1; k < points.size(); ++k)
      Accumulate(points[k], at);
  }
  mean = n > 0 ? X_sum / static_cast<float>(n) : 0;
  variance = n > 0 ? X2_sum / static_cast<float>(n) - mean * mean : 0;
  sd = std::sqrt(std::max(variance, 0.0f));
}

}  // namespace brinko
