#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace brinko {

/// The points of one stroke, in canvas units: (0, 0) is the lower left corner of the drawing area
/// and (1, 1) its upper right one, y upwards. Nothing keeps them within 0..1. Drawn first to last.
using Stroke = std::vector<Vec2>;
/// What a child traces or draws: strokes in the order they are drawn.
using Pattern = std::vector<Stroke>;

/// A stroke text or a letter-path file that cannot be read. No part of the pattern is kept.
class StrokeFormatError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A pattern read from a stroke text, with the curve that runs smoothly through a stroke's points.
///
/// A stroke text has one value on each line: the number of strokes, then for each stroke the number
/// of its points followed by x and y of every point, each on a line of its own. Numbers are written
/// with "." whatever the device's language; lines after the last stroke are ignored.
class DStrokes final {
 public:
  /// Throws `StrokeFormatError`.
  explicit DStrokes(std::string_view text);

  Pattern points;

  /// Throws `StrokeFormatError` on a value that is not a number, a negative count or a text that
  /// ends too soon.
  static Pattern readStroke(std::string_view text);

  /// The point at t (clamped to 0..1) of the segment from b to c, with a before b and d after c.
  static Vec2 cri(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
  /// Its tangent at t, not normalised.
  static Vec2 crit(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
  /// The length of the segment from b to c, over seven straight pieces.
  static float computeLength(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

  /// The four control points of the segment from point `index` to the next one: the end points are
  /// repeated at the ends of the stroke, so the curve passes through every point.
  struct Segment {
    Vec2 a, b, c, d;
  };
  static Segment SegmentAt(const Stroke& stroke, int index);
};

/// The length of the straight pieces between a stroke's points.
float PolylineLength(const Stroke& stroke);

}  // namespace brinko
