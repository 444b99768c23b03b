/*
 * Checks how stroke patterns are read from two text formats, how the curve between stroke points
 * is computed, and how the name of a letter or shape leads to its resource. Stroke texts list
 * their points directly, while path texts begin with a header and hold curve segments that are
 * sampled into points. The loader with a fallback accepts both, and loading by resource name turns
 * a bad or absent text into an empty result and a reported error.
 */
#include "drawing/engine/strokes.h"

#include <gmock/gmock.h>

#include <clocale>

#include "drawing/formats/letter_paths.h"
#include "platform/assets/resources.h"
#include "tests/support/expected_errors.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using testing::ElementsAre;

// Allows for rounding in points that were parsed from decimals or computed; points that come out
// exact are compared with equality instead.
MATCHER_P2(Near, x, y, "") {
  return std::abs(arg.x - x) < 1e-5f && std::abs(arg.y - y) < 1e-5f;
}

TEST(StrokeText, ReadsStrokesWhateverTheLineEndsAndTheDeviceLanguage) {
  const Pattern diagonal = {{{0, 0}, {1, 1}}};
  // The text gives the number of strokes, then for each stroke its number of points, then x and y
  // on lines of their own: here one stroke of two points.
  EXPECT_EQ(DStrokes::readStroke("1\n2\n0\n0\n1\n1"), diagonal);
  EXPECT_EQ(DStrokes::readStroke("1\r\n2\r\n0\r\n0\r\n1\r\n1\r\n"), diagonal);
  EXPECT_EQ(DStrokes("1\n2\n0\n0\n1\n1\nextra\nlines").points, diagonal);

  // A device that writes decimal commas still reads points.
  const char* previous = std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
  // The second stroke has a count of 0, so the lines after it are left over and ignored.
  EXPECT_THAT(DStrokes::readStroke("2\n1\n 0.25 \n-1e-1\n0\n1\n+1,000.5\n2")[0],
              ElementsAre(Near(0.25f, -0.1f)));
  // The comma groups thousands and the point marks decimals whatever the locale, so the value is
  // 1000.5.
  EXPECT_THAT(DStrokes::readStroke("2\n1\n 0.25 \n-1e-1\n1\n+1,000.5\n2")[1],
              ElementsAre(Near(1000.5f, 2)));
  // setlocale returns null when the locale is not installed; nothing was changed then, and there
  // is nothing to put back.
  if (previous) std::setlocale(LC_NUMERIC, "C");

  EXPECT_EQ(DStrokes::readStroke("0"), Pattern());
  // Strokes without points are kept here as empty strokes, whereas the path format drops them.
  EXPECT_EQ(DStrokes::readStroke("2\n0\n0"), (Pattern{{}, {}}));
}

TEST(StrokeText, FailsWholeOnABadValue) {
  // In turn: no count at all, a missing last coordinate, a word for a number, a negative stroke
  // count, a negative point count, and a word for the count.
  for (const char* text : {"", "1\n2\n0\n0\n1", "1\n2\n0\nzero\n1\n1", "-1", "1\n-2", "x"}) {
    EXPECT_THROW(DStrokes::readStroke(text), StrokeFormatError) << text;
  }
}

TEST(StrokeCurve, PassesThroughItsPointsAndClampsT) {
  const Vec2 a(0, 0), b(1, 0), c(2, 1), d(4, 1);
  EXPECT_EQ(DStrokes::cri(a, b, c, d, 0), b);
  EXPECT_EQ(DStrokes::cri(a, b, c, d, 1), c);
  EXPECT_EQ(DStrokes::cri(a, b, c, d, -1), b);
  EXPECT_EQ(DStrokes::cri(a, b, c, d, 2), c);
  // At the start of a stroke the first point stands in for the one before it.
  EXPECT_THAT(DStrokes::crit(b, b, c, d, 0), Near(0.5f, 0.5f));
  // The length is that of the middle piece alone, from the second point to the third.
  EXPECT_NEAR(DStrokes::computeLength({0, 0}, {1, 0}, {2, 0}, {3, 0}), 1, 1e-5f);

  const Stroke stroke{{0, 0}, {1, 0}, {2, 0}};
  const DStrokes::Segment first = DStrokes::SegmentAt(stroke, 0);
  const DStrokes::Segment last = DStrokes::SegmentAt(stroke, 1);
  // Segment 0 has no point before it and segment 1 none after it, so the stroke's own first and
  // last points fill those places.
  EXPECT_EQ(first.a, stroke[0]);
  EXPECT_EQ(last.d, stroke[2]);
}

TEST(LetterPath, SamplesEachSegmentAndKeepsTheEndPoint) {
  // After the header come the number of strokes, the number of segments, and four control points
  // for the segment.
  const std::string oneSegment = "BRINKOB3PATH00 1 1  0 0  0 1  1 1  1 0";
  const Pattern pattern = LetterPaths::LoadCurve(oneSegment);
  ASSERT_EQ(pattern.size(), 1u);
  ASSERT_EQ(pattern[0].size(), 11u);
  EXPECT_EQ(pattern[0].front(), Vec2(0, 0));
  EXPECT_EQ(pattern[0].back(), Vec2(1, 0));
  // Ten steps and the end point make 11 samples, so index 5 is the middle of a cubic Bézier: x =
  // (3 * 1 + 1) / 8 = 0.5 and y = (3 * 1 + 3 * 1) / 8 = 0.75.
  EXPECT_THAT(pattern[0][5], Near(0.5f, 0.75f));

  // Any white space separates; an empty stroke is left out; two segments share their joint once.
  const Pattern mixed = LetterPaths::LoadCurve(
      "BRINKOB3PATH00\t3\n0\n2 0 0 0 0 1 1 1 1\r\n1 1 1 1 2 2 2 2\n1 .5 -0.25 5e-1 0 1 0 1 0");
  ASSERT_EQ(mixed.size(), 2u);
  // Two segments of ten samples and one end point; index 10 is the joint, which is the first
  // sample of the second segment.
  EXPECT_EQ(mixed[0].size(), 21u);
  EXPECT_EQ(mixed[0][10], Vec2(1, 1));
  EXPECT_THAT(mixed[1][0], Near(0.5f, -0.25f));
  // With no samples for the segment, only its end point remains.
  EXPECT_EQ(LetterPaths::LoadCurve(oneSegment, 0)[0], Stroke{Vec2(1, 0)});

  EXPECT_THROW(LetterPaths::LoadCurve("BRINKOB3PATH00 1 1 0 0 0 1"), StrokeFormatError);
  EXPECT_THROW(LetterPaths::LoadCurve("BRINKOB3PATH00 1 1 0 0 0 1 one 1 1 0"), StrokeFormatError);
}

TEST(LetterPath, ReadsAStrokeTextInPlaceOfAPath) {
  EXPECT_EQ(LetterPaths::LoadCurveWithFallback("1\n2\n0\n0\n1\n1"), (Pattern{{{0, 0}, {1, 1}}}));
  // The header decides: this text is sampled as a path, while the one above without a header keeps
  // its two points.
  EXPECT_EQ(LetterPaths::LoadCurveWithFallback("BRINKOB3PATH00 1 1 0 0 0 0 1 1 1 1")[0].size(),
            11u);
}

TEST(LetterPath, NamesTheFilesOfEachStyle) {
  EXPECT_EQ(LetterPaths::PrintLetterPath("A"), "Challenges/Patterns/Letters/Letters Uppercase/a");
  // The file name is plain ASCII, with nn for ñ; the case of the letter picks the folder.
  EXPECT_EQ(LetterPaths::PrintLetterPath("ñ"), "Challenges/Patterns/Letters/Letters Lowercase/nn");
  EXPECT_EQ(LetterPaths::PrintLetterPath("NN"), "Challenges/Patterns/Letters/Letters Uppercase/nn");
  // An accented capital is not one of A to Z.
  EXPECT_FALSE(LetterPaths::IsUpperCase("Á"));
  EXPECT_EQ(LetterPaths::CursiveLetterPath("b", LetterPaths::CursiveEdition::PartnerWorkbook),
            "Challenges/Patterns/Letters/Letters Cursive TQ/b_lower_cursive");
  // This edition gets a bare name without a folder.
  EXPECT_EQ(LetterPaths::CursiveLetterPath("B", LetterPaths::CursiveEdition::Other),
            "b_upper_cursive");
  EXPECT_EQ(LetterPaths::ScriptLetterPath("NN"),
            "Challenges/Patterns/Letters/Letters Script/nn_upper_script");
  EXPECT_EQ(LetterPaths::ShapePath("3"), "Challenges/Patterns/Shapes/3");
}

TEST(LetterPath, IsFoundAmongTheBuiltInTextsOrReportedAbsent) {
  const drive::Driver driver;
  // The first text is whole, the second breaks off after one control point, and shape 3 has no
  // entry. The last two each give no pattern and one error message, hence the two messages
  // expected.
  Resources::Use(Bundle::Of({{"Challenges/Patterns/Shapes/1.txt", "1\n2\n0\n0\n1\n1"},
                             {"Challenges/Patterns/Shapes/2.txt", "BRINKOB3PATH00 1 1 0 0"}}));
  EXPECT_EQ(LetterPaths::LoadPattern(LetterPaths::ShapePath("1")), (Pattern{{{0, 0}, {1, 1}}}));
  const ExpectedErrors expected;
  EXPECT_EQ(LetterPaths::LoadPattern(LetterPaths::ShapePath("2")), std::nullopt);
  EXPECT_EQ(LetterPaths::LoadPattern(LetterPaths::ShapePath("3")), std::nullopt);
  EXPECT_EQ(expected.messages.size(), 2u);
  Resources::Use(nullptr);
}

}  // namespace
}  // namespace brinko
