/*
 * Reads glyphs as cubic strokes, from a YAML book or from a path file, and either writes them out
 * as text or draws them as a PNG. Everything read becomes a Glyph in units of 0 to 1 with y
 * upwards, so writing and drawing do not care where it came from. Each stroke that the readers
 * return has at least one segment, and the writers and the drawing code rely on that when they
 * take its first point. Lengths in a book or a description are in hundredths, while path files
 * hold canvas units.
 */
#include "tools/pack/pictures/stroke_paths.h"

#include <cairo.h>
#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "tools/pack/frame/job.h"
#include "tools/pack/pictures/canvas.h"

namespace brinko::pack {
namespace {

constexpr std::string_view kVersion = "BRINKOB3PATH00";
/// The text of points has a point at least this often, so that a long side reads as a line.
constexpr float kPointSpacing = 0.025f;

// With the inner points at the thirds, PointAt moves evenly along the line: from 0 to 0.9 they lie
// at 0.3 and 0.6, and t = 0.5 gives 0.45.
Segment Line(Vec2 from, Vec2 to) {
  return {from, glm::mix(from, to, 1 / 3.0f), glm::mix(from, to, 2 / 3.0f), to};
}

// At t = 0 and t = 1 this gives the segment's own end points, so sampled neighbours meet where
// their segments do.
Vec2 PointAt(const Segment& s, float t) {
  const float u = 1 - t;
  return u * u * u * s[0] + 3 * t * u * u * s[1] + 3 * t * t * u * s[2] + t * t * t * s[3];
}

// Adds up 16 chords, which is exact for a straight line and slightly short for a curve. That is
// enough for choosing a number of steps.
float Length(const Segment& s) {
  constexpr int kSteps = 16;
  float length = 0;
  for (int k = 1; k <= kSteps; ++k)
    length += glm::distance(PointAt(s, float(k - 1) / kSteps), PointAt(s, float(k) / kSteps));
  return length;
}

/// Pieces of at most a quarter turn, each a cubic that stays within a thousandth of the ellipse.
void AddArc(StrokePath& stroke, Vec2 center, Vec2 radius, float from, float to) {
  const float total = to - from;
  // The small subtraction keeps a rounding error from adding a piece to whole quarter turns: 360
  // degrees makes 4 pieces, 100 makes 2. There is at least one piece even when from equals to, and
  // ParsePath needs that to find the arc's end.
  const int pieces = std::max(1, int(std::ceil(std::abs(total) / 90 - 1e-4f)));
  const float step = glm::radians(total / pieces);
  // The length of the handles that makes a cubic follow an arc, as a share of the radius: about
  // 0.552 for a quarter turn. It is negative when the arc runs clockwise, which turns the handles
  // round as well.
  const float k = 4.0f / 3 * std::tan(step / 4);
  for (int p = 0; p < pieces; ++p) {
    const float a = glm::radians(from) + p * step;
    const float b = a + step;
    const Vec2 pa = center + radius * Vec2(std::cos(a), std::sin(a));
    const Vec2 pb = center + radius * Vec2(std::cos(b), std::sin(b));
    // The directions of travel at both ends, stretched by the radii so that they hold for an
    // ellipse too.
    const Vec2 ta = radius * Vec2(-std::sin(a), std::cos(a));
    const Vec2 tb = radius * Vec2(-std::sin(b), std::cos(b));
    stroke.push_back({pa, pa + k * ta, pb - k * tb, pb});
  }
}

// Words are split at white space, so a letter must stand apart from its numbers, and each command
// needs its own letter: "L 10 20 30 40" fails at 30. The pen stays empty until an M or an A has
// placed it.
StrokePath ParsePath(const Source& where, const std::string& path) {
  std::istringstream in(path);
  StrokePath stroke;
  std::optional<Vec2> pen;
  std::string command;
  const auto number = [&] {
    float value = 0;
    if (!(in >> value)) where.Fail("a path needs a number after " + command + ": " + path);
    // Hundredths become canvas units here, 50 giving 0.5. The angles of an A come through here too
    // and are multiplied back by 100.
    return value / 100;
  };
  const auto point = [&] {
    // x is read in a statement of its own because C++ leaves the order of two calls in one
    // argument list open.
    const float x = number();
    return Vec2(x, number());
  };
  while (in >> command) {
    if (command == "M") {
      // An A at the start places the pen as well, so an M after it is refused.
      if (pen) where.Fail("a path has one M, at its start: " + path);
      pen = point();
      continue;
    }
    if (!pen && command != "A") where.Fail("a path begins with M or A: " + path);
    if (command == "L") {
      const Vec2 to = point();
      stroke.push_back(Line(*pen, to));
      pen = to;
    } else if (command == "C") {
      const Vec2 c1 = point();
      const Vec2 c2 = point();
      const Vec2 to = point();
      stroke.push_back({*pen, c1, c2, to});
      pen = to;
    } else if (command == "A") {
      const Vec2 center = point();
      const Vec2 radius = point();
      const float from = number() * 100;
      const float to = number() * 100;
      const Vec2 start =
          center + radius * Vec2(std::cos(glm::radians(from)), std::sin(glm::radians(from)));
      // A gap between the pen and the arc's start is bridged with a line, so the stroke stays in
      // one piece. Under a thousandth of the picture it counts as rounding and gets no line.
      if (pen && glm::distance(*pen, start) > 1e-3f) stroke.push_back(Line(*pen, start));
      AddArc(stroke, center, radius, from, to);
      pen = stroke.back()[3];
    } else {
      where.Fail("unknown path command " + command + ": " + path);
    }
  }
  if (!pen) where.Fail("an empty path");
  // A path with nothing but an M is a dot: "M 50 50" becomes one segment with all four points in
  // the middle.
  if (stroke.empty()) stroke.push_back({*pen, *pen, *pen, *pen});
  return stroke;
}

std::vector<Vec2> ReadCorners(const Source& corners) {
  std::vector<Vec2> points;
  for (const Source& corner : corners.Items()) {
    if (corner.Items().size() != 2) corner.Fail("a corner is [x, y]");
    points.emplace_back(corner.Items()[0].Number() / 100, corner.Items()[1].Number() / 100);
  }
  if (points.size() < 3) corners.Fail("a polygon has at least three corners");
  return points;
}

std::vector<Vec2> RegularCorners(const Source& entry) {
  entry.AllowKeys({"regular", "radius", "inner"});
  const int sides = entry["regular"].Integer();
  if (sides < 3) entry.Fail("a regular polygon has at least three sides");
  const float outer = entry["radius"].Number(38) / 100;
  const float inner = entry["inner"].Number(0) / 100;
  // A star alternates outer and inner corners, so 5 sides with an inner radius make 10 corners,
  // the odd ones on the inner circle.
  const int corners = inner > 0 ? 2 * sides : sides;
  std::vector<Vec2> points;
  for (int k = 0; k < corners; ++k) {
    // Starting from a quarter turn puts the first corner at the top. A square has its corners at
    // 90, 180, 270 and 360 degrees.
    const float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * k / corners;
    const float r = inner > 0 && k % 2 == 1 ? inner : outer;
    points.push_back(Vec2(0.5f) + r * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

/// One stroke round the corners and back to the first: a finger goes on round a corner far more
/// surely than it ends one stroke at it and begins the next.
Glyph Sides(const std::vector<Vec2>& corners) {
  StrokePath outline;
  // The remainder leads the last corner back to the first.
  for (size_t k = 0; k < corners.size(); ++k)
    outline.push_back(Line(corners[k], corners[(k + 1) % corners.size()]));
  return {outline};
}

// A map is a polygon of one stroke and a list is read stroke by stroke. Only a list can refer to
// other entries, so depth matters there alone.
Glyph ReadEntry(const Source& book, const Source& entry, int depth) {
  if (entry.IsMap() && entry["polygon"]) {
    entry.AllowKeys({"polygon"});
    return Sides(ReadCorners(entry["polygon"]));
  }
  if (entry.IsMap()) return Sides(RegularCorners(entry));
  if (!entry.IsList() || entry.Items().empty()) entry.Fail("a glyph is a list of strokes");
  Glyph glyph;
  for (const Source& stroke : entry.Items()) {
    if (stroke.IsText()) {
      glyph.push_back(ParsePath(stroke, stroke.Text()));
      continue;
    }
    stroke.AllowKeys({"glyph", "at", "scale"});
    // The entry that was asked for has depth 0, so a chain of five references still passes and a
    // sixth fails. This is what ends a circle of references.
    if (depth > 4) stroke.Fail("glyphs that take each other in a circle");
    const Source other = book[stroke["glyph"].Text()];
    if (!other) stroke.Fail("the book has no glyph " + stroke["glyph"].Text());
    const float at = stroke["at"].Number(50) / 100;
    const float scale = stroke["scale"].Number(1);
    for (StrokePath path : ReadEntry(book, other, depth + 1)) {
      for (Segment& segment : path) {
        // Only x changes, so a narrowed glyph keeps its full height. With at 25 and scale 0.5, an
        // x of 0.7 becomes 0.25 + 0.2 * 0.5 = 0.35.
        for (Vec2& p : segment)
          p.x = at + (p.x - 0.5f) * scale;
      }
      glyph.push_back(std::move(path));
    }
  }
  return glyph;
}

// Four decimals without the idle zeros: 0.5000 becomes 0.5 and 10.0000 becomes 10, as the loop
// stops at the point. A tiny negative value would end as "-0" and is written as 0.
std::string Number(float value) {
  std::string text = fmt::format("{:.4f}", value);
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// Exact comparison works because a dot is made by copying one point four times, and moving or
// scaling does the same sum on each copy.
bool IsDot(const StrokePath& stroke) {
  return stroke.size() == 1 && stroke[0][0] == stroke[0][1] && stroke[0][0] == stroke[0][2] &&
         stroke[0][0] == stroke[0][3];
}

// The first point, then the end of each step, so a joint between segments appears once and corners
// are kept. A segment 0.31 long gets 13 steps. A dot gives a single point, which ReadPathFile
// turns back into a dot.
std::vector<Vec2> Points(const StrokePath& stroke) {
  std::vector<Vec2> points{stroke.front()[0]};
  if (IsDot(stroke)) return points;
  for (const Segment& segment : stroke) {
    const int steps = std::max(1, int(std::ceil(Length(segment) / kPointSpacing)));
    for (int k = 1; k <= steps; ++k)
      points.push_back(PointAt(segment, float(k) / steps));
  }
  return points;
}

// Drawing. The picture's pixels run from the top left, the glyph's from the bottom left.

struct Look {
  // Widths are shares of the picture's width.
  float width = 0.1f;
  Color color = Color::Hex(0xE9E5FF);
  Color outline = Color::Hex(0x5B4BDB);
  // The outline shows by this much on each side of the stroke.
  float outlineWidth = 0.014f;
};

// Moves the pen just once, since each segment begins where the one before it ended. The flip of y
// puts a point at 0.25 on row 300 of a picture 400 high.
void TracePath(cairo_t* pen, const StrokePath& stroke, int width, int height) {
  const auto at = [&](Vec2 p) { return Vec2(p.x * width, (1 - p.y) * height); };
  const Vec2 start = at(stroke.front()[0]);
  cairo_move_to(pen, start.x, start.y);
  for (const Segment& segment : stroke) {
    const Vec2 c1 = at(segment[1]);
    const Vec2 c2 = at(segment[2]);
    const Vec2 to = at(segment[3]);
    cairo_curve_to(pen, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
  }
}

void StrokeAll(cairo_t* pen, const Glyph& glyph, int width, int height, float lineWidth,
               Color color) {
  cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
  cairo_set_line_width(pen, lineWidth * width);
  cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  for (const StrokePath& stroke : glyph) {
    // A dot has no length to stroke, so it is filled as a circle as wide as the line, matching the
    // round ends of other strokes.
    if (IsDot(stroke)) {
      const Vec2 p = stroke[0][0];
      // Without a fresh path, cairo_arc would join its circle by a line to any point left over.
      cairo_new_path(pen);
      cairo_arc(pen, p.x * width, (1 - p.y) * height, lineWidth * width / 2, 0,
                2 * std::numbers::pi);
      cairo_fill(pen);
      continue;
    }
    TracePath(pen, stroke, width, height);
    cairo_stroke(pen);
  }
}

/// For looking over the content: where each stroke starts, its number, and which way it runs.
void NumberStrokes(cairo_t* pen, const Glyph& glyph, int width, int height) {
  // A hundredth of the picture's width, so that the marks grow with the picture.
  const float unit = float(width) / 100;
  std::vector<Vec2> starts;
  int number = 0;
  for (const StrokePath& stroke : glyph) {
    ++number;
    const std::vector<Vec2> points = Points(stroke);
    cairo_set_source_rgb(pen, 0.85, 0.25, 0.2);
    cairo_set_line_width(pen, 1.2 * unit);
    for (float share : {0.35f, 0.75f}) {
      // A dot or a very short stroke gets its number but no arrows.
      if (points.size() < 3) break;
      // Picks a step by its share of the points, and the limit leaves room for the next point: of
      // 9 points, 0.75 picks index 6 and its neighbour 7.
      const size_t k = std::min(points.size() - 2, size_t(share * (points.size() - 1)));
      const Vec2 a(points[k].x * width, (1 - points[k].y) * height);
      const Vec2 b(points[k + 1].x * width, (1 - points[k + 1].y) * height);
      // The tiny offset keeps normalize from dividing by zero when the two points coincide.
      const Vec2 along = glm::normalize(b - a + Vec2(1e-6f));
      const Vec2 across(-along.y, along.x);
      const Vec2 tip = b + along * 2.5f * unit;
      for (float side : {-1.0f, 1.0f}) {
        const Vec2 wing = tip - along * 3.5f * unit + across * side * 2.5f * unit;
        cairo_move_to(pen, tip.x, tip.y);
        cairo_line_to(pen, wing.x, wing.y);
      }
      cairo_stroke(pen);
    }
    Vec2 start(points[0].x * width, (1 - points[0].y) * height);
    // Strokes that begin at one place have their numbers side by side.
    while (std::ranges::any_of(starts, [&](Vec2 s) { return glm::distance(s, start) < 8 * unit; }))
      start += Vec2(9, 0) * unit;
    // The moved place is kept, not the true start, so a third stroke from the same point also
    // clears the second: they stand at 0, 9 and 18 units.
    starts.push_back(start);
    cairo_arc(pen, start.x, start.y, 4.5 * unit, 0, 2 * std::numbers::pi);
    cairo_fill(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_select_font_face(pen, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, 6.5 * unit);
    const std::string text = std::to_string(number);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, text.c_str(), &extents);
    // Taking off the bearing centres the ink of the digits on the disc, not their origin.
    cairo_move_to(pen, start.x - extents.width / 2 - extents.x_bearing,
                  start.y - extents.height / 2 - extents.y_bearing);
    cairo_show_text(pen, text.c_str());
  }
}

/// The glyph of a book, or the strokes of a path file, that the description's `key` names.
Glyph GlyphOf(Job& job, std::string_view key) {
  const Source file = job.source[key];
  const std::string text = job.ReadFile(file);
  // The file's ending chooses the reader. The "glyph" key is needed for a book alone.
  if (file.Text().ends_with(".yaml")) {
    const Source book = Source::Parse(text, file.File().parent_path() / file.Text());
    return ReadGlyph(book, job.source["glyph"].Text());
  }
  return ReadPathFile(file, text);
}

Color ReadColor(const Source& color, Color fallback) {
  // A colour left out takes the fallback, while one that cannot be read is an error.
  if (!color) return fallback;
  const std::optional<Color> parsed = Color::Parse(color.Text());
  if (!parsed) color.Fail("expected a colour such as \"#5b4bdb\"");
  return *parsed;
}

Outputs MakeStrokes(Job& job) {
  job.source.AllowKeys({"strokes", "glyph", "as"});
  const Glyph glyph = GlyphOf(job, "strokes");
  const std::string as = job.source["as"].Text("points");
  if (as == "points") return {{".txt", WritePoints(glyph)}};
  if (as == "curves") return {{".txt", WriteCurves(glyph)}};
  job.source["as"].Fail("a path file is written as points or as curves");
}

Outputs MakeStrokePicture(Job& job) {
  job.source.AllowKeys(
      {"stroke_picture", "glyph", "size", "width", "color", "outline", "numbered"});
  const Glyph glyph = GlyphOf(job, "stroke_picture");
  const int size = job.source["size"].Integer(384);
  if (size < 16 || size > 2048) job.source["size"].Fail("a size runs from 16 to 2048 pixels");
  Look look;
  // The description gives the width in hundredths of the picture: 10 is 0.1, or 38.4 pixels at the
  // size of 384.
  look.width = job.source["width"].Number(look.width * 100) / 100;
  look.color = ReadColor(job.source["color"], look.color);
  look.outline = ReadColor(job.source["outline"], look.outline);

  const Canvas canvas(size, size);
  // The outline is a wider stroke underneath, 0.128 for a width of 0.1. The whole glyph is
  // outlined before any of it is coloured, so no outline cuts across a crossing.
  StrokeAll(canvas.Pen(), glyph, size, size, look.width + 2 * look.outlineWidth, look.outline);
  StrokeAll(canvas.Pen(), glyph, size, size, look.width, look.color);
  if (job.source["numbered"].Flag()) NumberStrokes(canvas.Pen(), glyph, size, size);
  return {{".png", EncodePng(canvas.Pixels())}};
}

}  // namespace

Glyph ReadGlyph(const Source& book, const std::string& name) {
  const Source entry = book[name];
  if (!entry) book.Fail("the glyph book has no entry " + name);
  return ReadEntry(book, entry, 0);
}

// The first word tells the two formats apart. Numbers are taken as they stand, without the
// division by 100 that ParsePath makes.
Glyph ReadPathFile(const Source& where, const std::string& text) {
  std::istringstream in(text);
  std::string first;
  in >> first;
  const auto number = [&] {
    float value = 0;
    if (!(in >> value)) where.Fail("the path file ends early or holds a word where a number goes");
    return value;
  };
  // Reading a count as a float lets 3.5 be refused. Read as an integer it would give 3 and leave
  // .5 behind as the next number.
  const auto count = [&] {
    const float value = number();
    if (value < 0 || value != std::floor(value)) where.Fail("a count in the path file is wrong");
    return int(value);
  };
  Glyph glyph;
  if (first == kVersion) {
    const int strokes = count();
    for (int s = 0; s < strokes; ++s) {
      StrokePath stroke(count());
      for (Segment& segment : stroke) {
        for (Vec2& p : segment) {
          p.x = number();
          p.y = number();
        }
      }
      // A stroke without segments is dropped, since Points and TracePath take the first segment
      // unasked.
      if (!stroke.empty()) glyph.push_back(std::move(stroke));
    }
    return glyph;
  }
  // In the text of points the first word is already the stroke count, so reading starts again. The
  // clear is needed because a text of one word has left the stream at its end.
  in.clear();
  in.str(text);
  const int strokes = count();
  for (int s = 0; s < strokes; ++s) {
    std::vector<Vec2> points(count());
    for (Vec2& p : points) {
      p.x = number();
      p.y = number();
    }
    if (points.empty()) continue;
    StrokePath stroke;
    for (size_t k = 1; k < points.size(); ++k)
      stroke.push_back(Line(points[k - 1], points[k]));
    // One point makes no line, so it becomes a dot.
    if (stroke.empty()) stroke.push_back({points[0], points[0], points[0], points[0]});
    glyph.push_back(std::move(stroke));
  }
  return glyph;
}

// Curves are flattened here, so reading the text back gives short straight segments. A lone dot in
// the middle is written as 1, 1, 0.5 and 0.5, each on its own line.
std::string WritePoints(const Glyph& glyph) {
  std::string text = std::to_string(glyph.size()) + "\n";
  for (const StrokePath& stroke : glyph) {
    const std::vector<Vec2> points = Points(stroke);
    text += std::to_string(points.size()) + "\n";
    for (const Vec2& p : points)
      text += Number(p.x) + "\n" + Number(p.y) + "\n";
  }
  return text;
}

// Keeps the curves: a line for each segment, with its four points as eight numbers, rounded to
// four decimals.
std::string WriteCurves(const Glyph& glyph) {
  std::string text = std::string(kVersion) + "\n" + std::to_string(glyph.size()) + "\n";
  for (const StrokePath& stroke : glyph) {
    text += std::to_string(stroke.size()) + "\n";
    for (const Segment& segment : stroke) {
      for (size_t k = 0; k < segment.size(); ++k)
        text += (k ? " " : "") + Number(segment[k].x) + " " + Number(segment[k].y);
      text += "\n";
    }
  }
  return text;
}

void AddStrokeMakers(Makers& makers) {
  makers["strokes"] = {MakeStrokes, Maker::kUncached};
  makers["stroke_picture"] = {MakeStrokePicture, 1};
}

}  // namespace brinko::pack
