/*
 * Turns a stroke text into points and works out the curve through them. Reading splits the whole
 * text into lines first, then walks them with a cursor whose steps depend on the counts just read,
 * so one bad value stops everything with an exception that names the line. The curve functions are
 * independent of the reader: `SegmentAt` picks four control points, which `cri`, `crit` and
 * `computeLength` take in the same order.
 */
#include "drawing/engine/strokes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/base/strings.h"

namespace brinko {
namespace {

class LineReader final {
 public:
  explicit LineReader(std::string_view text) : lines(Split(text, '\n')) {}

  int Count(size_t line) const {
    const std::optional<int> count = ParseInt(At(line));
    if (!count) Fail(line, "a count");
    if (*count < 0) throw StrokeFormatError(fmt::format("line {}: a negative count", line + 1));
    return *count;
  }

  float Coordinate(size_t line) const {
    // A thousands separator may stand among the digits before the decimal point.
    std::string value = Trim(At(line));
    // The comma is dropped only before the point or exponent: "1,234.5" becomes "1234.5". Without
    // either, the whole value is searched.
    const size_t point = std::min(value.find_first_of(".eE"), value.size());
    value.erase(std::remove(value.begin(), value.begin() + static_cast<long>(point), ','),
                value.begin() + static_cast<long>(point));
    const std::optional<float> number = ParseFloat(value);
    if (!number) Fail(line, "a number");
    return *number;
  }

 private:
  const std::string& At(size_t line) const {
    if (line >= lines.size())
      throw StrokeFormatError(fmt::format("the text ends before line {}", line + 1));
    return lines[line];
  }

  // Indexes `lines` unchecked, so it may only be called for a line that `At` has already accepted.
  [[noreturn]] void Fail(size_t line, std::string_view expected) const {
    throw StrokeFormatError(
        fmt::format("line {}: \"{}\" is not {}", line + 1, Trim(lines[line]), expected));
  }

  std::vector<std::string> lines;
};

}  // namespace

DStrokes::DStrokes(std::string_view text) : points(readStroke(text)) {}

Pattern DStrokes::readStroke(std::string_view text) {
  const LineReader reader(text);
  Pattern pattern(static_cast<size_t>(reader.Count(0)));
  size_t cursor = 1;
  for (Stroke& stroke : pattern) {
    stroke.resize(static_cast<size_t>(reader.Count(cursor)));
    for (size_t k = 0; k < stroke.size(); ++k) {
      stroke[k] = {reader.Coordinate(cursor + 1 + 2 * k), reader.Coordinate(cursor + 2 + 2 * k)};
    }
    // Skips the count and two lines a point: a first stroke of 3 points has its count at index 1
    // and coordinates at 2 to 7, so the next count is at 8.
    cursor += 2 * stroke.size() + 1;
  }
  return pattern;
}

// A Catmull-Rom curve: t = 0 gives exactly b and t = 1 exactly c, while a and d only bend the path
// between.
Vec2 DStrokes::cri(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec2 ca = c - a;
  const Vec2 cb = 2.0f * a - 5.0f * b + 4.0f * c - d;
  const Vec2 cc = -a + 3.0f * b - 3.0f * c + d;
  return 0.5f * (2.0f * b + ca * t + cb * t * t + cc * t * t * t);
}

// The derivative of `cri`: (c - a) / 2 at b and (d - b) / 2 at c, so neighbouring segments meet
// without a corner.
Vec2 DStrokes::crit(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec2 ca = c - a;
  const Vec2 cb = 2.0f * a - 5.0f * b + 4.0f * c - d;
  const Vec2 cc = -a + 3.0f * b - 3.0f * c + d;
  return 0.5f * (ca + 2.0f * cb * t + 3.0f * cc * t * t);
}

float DStrokes::computeLength(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  constexpr int kPieces = 7;
  float length = 0;
  Vec2 previous = cri(a, b, c, d, 0);
  for (int step = 1; step <= kPieces; ++step) {
    const Vec2 next = cri(a, b, c, d, static_cast<float>(step) / kPieces);
    length += glm::distance(previous, next);
    previous = next;
  }
  return length;
}

// Needs at least one point, or the clamp has its bounds reversed. In a stroke of 4 points, index 0
// gives points 0, 0, 1, 2 and index 2 gives 1, 2, 3, 3.
DStrokes::Segment DStrokes::SegmentAt(const Stroke& stroke, int index) {
  const int last = static_cast<int>(stroke.size()) - 1;
  const auto point = [&](int at) {
    return stroke.at(static_cast<size_t>(std::clamp(at, 0, last)));
  };
  return {point(index - 1), point(index), point(index + 1), point(index + 2)};
}

float PolylineLength(const Stroke& stroke) {
  float length = 0;
  for (size_t k = 1; k < stroke.size(); ++k)
    length += glm::distance(stroke[k - 1], stroke[k]);
  return length;
}

}  // namespace brinko
