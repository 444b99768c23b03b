/*
 * Reads glyphs from small YAML texts and checks the strokes that come out, both in memory and as
 * written point or curve texts. Descriptions give places in hundredths with y upwards, while
 * strokes hold fractions, so 50 becomes 0.5. A Glyph is indexed by stroke, then by curve, then by
 * control point 0 to 3.
 */
#include "tools/pack/pictures/stroke_paths.h"

#include <gmock/gmock.h>

#include <sstream>

namespace brinko::pack {
namespace {

using testing::HasSubstr;

Glyph Read(const std::string& yaml, const std::string& name = "g") {
  return ReadGlyph(Source::Parse(yaml, "book.yaml"), name);
}

/// The points of the text of points, stroke by stroke.
std::vector<std::vector<Vec2>> Points(const std::string& text) {
  std::istringstream in(text);
  // The text gives the number of strokes, then for each stroke its number of points and that many
  // x y pairs. Counts start at 0, so an empty text yields no strokes.
  int strokes = 0;
  in >> strokes;
  std::vector<std::vector<Vec2>> result(strokes);
  for (auto& stroke : result) {
    int count = 0;
    in >> count;
    stroke.resize(count);
    for (Vec2& p : stroke)
      in >> p.x >> p.y;
  }
  return result;
}

TEST(StrokePaths, AnArcRunsCounterClockwiseFromItsFirstAngleInEvenlySpacedPoints) {
  const auto points = Points(WritePoints(Read("g: [\"A 50 50 40 40 0 90\"]")));
  ASSERT_EQ(points.size(), 1u);
  const std::vector<Vec2>& arc = points[0];
  EXPECT_NEAR(arc.front().x, 0.9f, 1e-4f);
  EXPECT_NEAR(arc.front().y, 0.5f, 1e-4f);
  EXPECT_NEAR(arc.back().x, 0.5f, 1e-4f);
  EXPECT_NEAR(arc.back().y, 0.9f, 1e-4f);
  for (size_t k = 1; k < arc.size(); ++k) {
    // The quarter circle is 0.4 * pi / 2, about 0.63 long, so steps this short mean at least 25 of
    // them.
    EXPECT_LE(glm::distance(arc[k - 1], arc[k]), 0.026f);
    // Every point on the circle, the middle ones too.
    EXPECT_NEAR(glm::distance(arc[k], Vec2(0.5f)), 0.4f, 1e-3f);
    // A strictly rising y also rules out repeated points and a clockwise run.
    EXPECT_GT(arc[k].y, arc[k - 1].y);
  }
}

TEST(StrokePaths, APolygonIsOneStrokeRoundItsCornersBackToTheFirst) {
  const Glyph square = Read("g: {polygon: [[20, 80], [20, 20], [80, 20], [80, 80]]}");
  ASSERT_EQ(square.size(), 1u);
  ASSERT_EQ(square[0].size(), 4u);
  EXPECT_EQ(square[0][1][0], Vec2(0.2f, 0.2f));
  // The fourth curve closes the outline, so its last control point is the first corner again.
  EXPECT_EQ(square[0][3][3], Vec2(0.2f, 0.8f));
  const Glyph star = Read("g: {regular: 5, radius: 40, inner: 20}");
  // Five outer corners alternate with five inner ones, and each begins a curve.
  ASSERT_EQ(star[0].size(), 10u);
  EXPECT_NEAR(star[0][0][0].x, 0.5f, 1e-5f);
  EXPECT_NEAR(star[0][0][0].y, 0.9f, 1e-5f);
  // The next corner is an inner one, to the upper left: counter-clockwise.
  EXPECT_LT(star[0][0][3].x, 0.5f);
  EXPECT_NEAR(glm::distance(star[0][0][3], Vec2(0.5f)), 0.2f, 1e-5f);
}

TEST(StrokePaths, AGlyphMayTakeAnotherNarrowedAndMoved) {
  const Glyph pair =
      Read("l: [\"M 50 90 L 50 20\"]\ng: [{glyph: l, at: 30, scale: 0.5}, \"M 70 90 L 70 20\"]");
  ASSERT_EQ(pair.size(), 2u);
  // The x of 50 lands on 30, while the height of 90 stays as it was.
  EXPECT_EQ(pair[0][0][0], Vec2(0.3f, 0.9f));
  EXPECT_EQ(pair[1][0][3], Vec2(0.7f, 0.2f));
}

TEST(StrokePaths, CurvesReadBackAsTheyWereAndADotIsOnePoint) {
  const Glyph glyph = Read("g: [\"M 20 80 C 20 20 80 20 80 80 L 80 30\", \"M 50 90\"]");
  const Source where = Source::Parse("a: 1", "book.yaml");
  const Glyph again = ReadPathFile(where, WriteCurves(glyph));
  ASSERT_EQ(again.size(), 2u);
  ASSERT_EQ(again[0].size(), 2u);
  for (size_t s = 0; s < 2; ++s) {
    for (size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(glm::distance(again[0][s][k], glyph[0][s][k]), 0, 1e-4f);
  }
  EXPECT_THAT(WriteCurves(glyph), testing::StartsWith("BRINKOB3PATH00\n2\n2\n"));
  // A lone M draws no line, yet its stroke must still come out with its single point.
  EXPECT_EQ(Points(WritePoints(glyph))[1], (std::vector<Vec2>{{0.5f, 0.9f}}));
}

TEST(StrokePaths, AMistakeNamesItsFileAndLine) {
  const auto fails = [](const std::string& yaml, const std::string& what) {
    try {
      Read(yaml);
      // Reached only when nothing was thrown, which is a failure as well.
      ADD_FAILURE() << yaml << " was read";
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr("book.yaml:")) << yaml;
      EXPECT_THAT(error.what(), HasSubstr(what)) << yaml;
    }
  };
  fails("g: [\"M 10 10 Q 20 20\"]", "unknown path command Q");
  fails("g: [\"L 10 10\"]", "begins with M");
  fails("g: [\"M 10 10 L 20\"]", "needs a number");
  fails("g: [{glyph: h}]", "no glyph h");
  fails("h: [1]", "no entry g");
}

}  // namespace
}  // namespace brinko::pack
