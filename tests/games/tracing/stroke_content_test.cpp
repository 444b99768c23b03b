#include <gmock/gmock.h>

#include "drawing/engine/stroke_tester.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/strings.h"
#include "platform/render/texture.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "tests/drawing/support/child_trace.h"
#include "tests/players/tracing/stroke_due.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using tracing_test::ChildTrace;

const std::vector<std::string> kUpper{"A", "B", "C", "CH", "D", "E", "F",  "G", "H", "I",
                                      "J", "K", "L", "LL", "M", "N", "NN", "O", "P", "Q",
                                      "R", "S", "T", "U",  "V", "W", "X",  "Y", "Z"};

std::string Lower(const std::string& letter) {
  return AsciiLower(letter);
}

/// One path and the picture drawn from it.
struct Glyph {
  std::string path;
  std::string picture;
  /// Whether it is a letter or digit, which the rules of direction hold for.
  bool written = true;
};

std::vector<Glyph> PrintGlyphs() {
  std::vector<Glyph> glyphs;
  for (const std::string& upper : kUpper) {
    const std::string id = LetterPaths::FileLetter(upper);
    glyphs.push_back(
        {LetterPaths::PrintLetterPath(upper), "AssetBundle/Letters/Normal/Uppercase/" + id});
    glyphs.push_back(
        {LetterPaths::PrintLetterPath(Lower(upper)), "AssetBundle/Letters/Normal/Lowercase/" + id});
  }
  return glyphs;
}

std::vector<Glyph> ScriptGlyphs() {
  std::vector<Glyph> glyphs;
  for (const std::string& upper : kUpper) {
    const std::string id = LetterPaths::FileLetter(upper);
    glyphs.push_back(
        {LetterPaths::ScriptLetterPath(upper),
         "AssetBundle/Letters/Script/Uppercase/activity_trace_letter_script_fill_uppercase_" + id});
    glyphs.push_back(
        {LetterPaths::ScriptLetterPath(Lower(upper)),
         "AssetBundle/Letters/Script/Lowercase/activity_trace_letter_script_fill_lowercase_" + id});
  }
  return glyphs;
}

std::vector<Glyph> DigitAndShapeGlyphs() {
  std::vector<Glyph> glyphs;
  for (int n = 0; n <= 9; ++n)
    glyphs.push_back({LetterPaths::NumberPath(std::to_string(n)),
                      "AssetBundle/Numbers/Tracing/" + std::to_string(n)});
  for (int n = 1; n <= 20; ++n)
    glyphs.push_back({LetterPaths::ShapePath(std::to_string(n)),
                      "AssetBundle/Shapes/" + std::to_string(n), false});
  return glyphs;
}

std::string TextOf(const std::string& path) {
  const Asset<TextAsset> text = Resources::Load<TextAsset>(path);
  return text ? text->text : "";
}

Pattern Read(const std::string& path) {
  return LetterPaths::LoadCurveWithFallback(TextOf(path));
}

/// Twice the area that the stroke encloses with the chord back to its start; above 0 when it
/// runs counter-clockwise.
float SignedArea(const Stroke& stroke) {
  float area = 0;
  for (size_t k = 0; k < stroke.size(); ++k) {
    const Vec2 a = stroke[k];
    const Vec2 b = stroke[(k + 1) % stroke.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

TEST(StrokeContent, PrintDigitsAndShapesArePointsAndScriptIsCurves) {
  const drive::Driver driver;
  for (const auto& glyphs : {PrintGlyphs(), DigitAndShapeGlyphs()}) {
    for (const Glyph& glyph : glyphs) {
      const std::string text = TextOf(glyph.path);
      ASSERT_FALSE(text.empty()) << glyph.path;
      EXPECT_FALSE(text.starts_with(LetterPaths::curVersion)) << glyph.path;
      EXPECT_NO_THROW(DStrokes::readStroke(text)) << glyph.path;
    }
  }
  for (const Glyph& glyph : ScriptGlyphs()) {
    const std::string text = TextOf(glyph.path);
    ASSERT_TRUE(text.starts_with(LetterPaths::curVersion)) << glyph.path;
    EXPECT_NO_THROW(LetterPaths::LoadCurve(text)) << glyph.path;
  }
}

TEST(StrokeContent, EveryPointLiesWellInsideThePicture) {
  const drive::Driver driver;
  for (const auto& glyphs : {PrintGlyphs(), ScriptGlyphs(), DigitAndShapeGlyphs()}) {
    for (const Glyph& glyph : glyphs) {
      const Pattern pattern = Read(glyph.path);
      ASSERT_FALSE(pattern.empty()) << glyph.path;
      for (const Stroke& stroke : pattern) {
        ASSERT_FALSE(stroke.empty()) << glyph.path;
        for (const Vec2& p : stroke) {
          EXPECT_TRUE(p.x >= 0.04f && p.x <= 0.96f && p.y >= 0.04f && p.y <= 0.96f)
              << glyph.path << " has (" << p.x << ", " << p.y << ")";
        }
      }
    }
  }
}

TEST(StrokeContent, ThePictureIsDrawnFromItsPath) {
  const drive::Driver driver;
  for (const auto& glyphs : {PrintGlyphs(), ScriptGlyphs(), DigitAndShapeGlyphs()}) {
    for (const Glyph& glyph : glyphs) {
      const Asset<Texture> picture = Resources::Load<Texture>(glyph.picture);
      ASSERT_TRUE(picture) << glyph.picture;
      for (const Stroke& stroke : Read(glyph.path)) {
        for (const Vec2& p : stroke)
          ASSERT_GT(picture->Sample(p).a, 0.5f)
              << glyph.picture << " misses its path at " << p.x << ", " << p.y;
      }
      // A corner far from every stroke stays clear: the picture is of this path, not another.
      EXPECT_EQ(picture->GetPixel(2, 2).a, 0) << glyph.picture;
    }
  }
  // The two cases of a letter differ, so neither picture is the other's.
  const Asset<Texture> upper = Resources::Load<Texture>("AssetBundle/Letters/Normal/Uppercase/e");
  const Asset<Texture> lower = Resources::Load<Texture>("AssetBundle/Letters/Normal/Lowercase/e");
  EXPECT_GT(upper->Sample({0.3f, 0.87f}).a, 0.5f);
  EXPECT_EQ(lower->Sample({0.3f, 0.87f}).a, 0);
}

TEST(StrokeContent, StraightStrokesRunDownAndRight) {
  const drive::Driver driver;
  std::vector<std::string> paths;
  for (const auto& glyphs : {PrintGlyphs(), ScriptGlyphs(), DigitAndShapeGlyphs()}) {
    for (const Glyph& glyph : glyphs) {
      if (glyph.written) paths.push_back(glyph.path);
    }
  }
  for (const std::string& path : paths) {
    const Pattern pattern = Read(path);
    for (int k = 0; k < Count(pattern); ++k) {
      const Stroke& stroke = pattern[k];
      const Vec2 run = stroke.back() - stroke.front();
      // Only straight strokes: every point near the chord.
      bool straight = glm::length(run) > 0.1f;
      for (const Vec2& p : stroke) {
        straight =
            straight &&
            std::abs(glm::dot(p - stroke.front(), Vec2(-run.y, run.x))) / glm::length(run) < 0.01f;
      }
      if (!straight) continue;
      // Slanted strokes count as upright: they go down as well.
      if (std::abs(run.y) > 0.3f * std::abs(run.x)) {
        EXPECT_LT(run.y, 0) << path << " stroke " << k + 1 << " runs upwards";
      } else {
        EXPECT_GT(run.x, 0) << path << " stroke " << k + 1 << " runs right to left";
      }
    }
  }
}

TEST(StrokeContent, RoundLettersAndShapesGoCounterClockwiseFromTheTop) {
  const drive::Driver driver;
  const std::vector<std::string> round{
      LetterPaths::PrintLetterPath("O"),  LetterPaths::PrintLetterPath("o"),
      LetterPaths::PrintLetterPath("C"),  LetterPaths::PrintLetterPath("c"),
      LetterPaths::PrintLetterPath("G"),  LetterPaths::PrintLetterPath("Q"),
      LetterPaths::ScriptLetterPath("a"), LetterPaths::ScriptLetterPath("d"),
      LetterPaths::ScriptLetterPath("g"), LetterPaths::ScriptLetterPath("q"),
      LetterPaths::NumberPath("0"),       LetterPaths::ShapePath("1"),
      LetterPaths::ShapePath("7")};
  for (const std::string& path : round) {
    const Stroke circle = Read(path).front();
    EXPECT_GT(SignedArea(circle), 0) << path;
    // Circles begin at the top or on its right, never low down or on the left.
    EXPECT_GT(circle.front().y, 0.5f * (circle.front().y + circle[circle.size() / 2].y)) << path;
    EXPECT_GE(circle.front().x, 0.49f) << path;
  }
  for (int n = 2; n <= 20; ++n) {
    if (n == 7 || n == 11) continue;
    const Pattern outline = Read(LetterPaths::ShapePath(std::to_string(n)));
    ASSERT_EQ(outline.size(), 1u) << "shape " << n;
    EXPECT_GT(SignedArea(outline[0]), 0) << "shape " << n;
    EXPECT_LT(glm::distance(outline[0].front(), outline[0].back()), 1e-3f) << "shape " << n;
  }
}

/// A judge set as the games set it, on a square about as large as the phone's.
class TracingTest : public testing::Test {
 protected:
  TracingTest() : driver({.screen = kPhoneScreen}) {
    Scenes::Register("Tracing", [](Scene& scene) {
      theme::AddBackdrop(scene, theme::Backdrop::Paper);
      Canvas& canvas = Canvas::CreateOverlay("Canvas");
      AddTracingSurface(*canvas.object, "Surface", {.w = 170, .h = 170});
    });
    driver.LoadScene("Tracing");
    judge = FindComponent<DynamicFreeTracing>(Search::All);
    judge->onPathFinishCallback = [this] { ++finished; };
    judge->onStrokeImmediateWrongCallback = [this] { ++wrong; };
  }

  /// Traces each path as a child does, and then wrongly in each of the ways that the judge refuses,
  /// stroke by stroke.
  void Check(const std::vector<Glyph>& glyphs) {
    uint64_t seed = 7;
    for (const Glyph& glyph : glyphs) {
      SCOPED_TRACE(glyph.path);
      // Hands differ: each seed sways, drifts and hurries in its own way.
      for (int child = 0; child < 3; ++child) {
        judge->StartDrawing(Read(glyph.path), nullptr);
        finished = wrong = 0;
        tracing_test::TracePattern(driver, *judge, ++seed);
        tracing_test::UntilJudging(driver, *judge);
        EXPECT_EQ(finished, 1) << "child " << child;
        EXPECT_EQ(wrong, 0) << "child " << child;
      }
      const int refusals = tried;
      CheckRefusals(Read(glyph.path), ++seed);
      EXPECT_GT(tried, refusals) << "no wrong trace was tried";
    }
  }

  /// Each stroke due, in each wrong way that the judge should see, and then rightly.
  void CheckRefusals(const Pattern& pattern, uint64_t seed) {
    judge->StartDrawing(pattern, nullptr);
    finished = 0;
    for (int chains = 0; chains < 20; ++chains) {
      tracing_test::UntilJudging(driver, *judge);
      const Stroke chain = letter_tracing::StrokeDue(*judge);
      if (chain.empty()) break;
      for (const char* how : {"reversed", "scribble", "straight"}) {
        tracing_test::UntilJudging(driver, *judge);
        // A wrong trace that got partly along may have left the judge on a later stroke.
        const Stroke due = letter_tracing::StrokeDue(*judge);
        const std::vector<Vec2> trace = WrongTrace(due, how, ++seed);
        if (trace.empty()) continue;
        const int before = wrong;
        ++tried;
        driver.Trace(tracing_test::ToScreen(*judge, trace));
        EXPECT_EQ(wrong, before + 1) << "a " << how << " trace was taken";
      }
      tracing_test::UntilJudging(driver, *judge);
      const Stroke due = letter_tracing::StrokeDue(*judge);
      if (due.empty()) break;
      driver.Trace(tracing_test::ToScreen(*judge, ChildTrace(due, ++seed)));
    }
    tracing_test::UntilJudging(driver, *judge);
    EXPECT_EQ(finished, 1);
  }

  /// Empty where the judge has no reason to refuse it: a short stroke reversed or scribbled on,
  /// or a straight drag along a stroke that is nearly straight.
  std::vector<Vec2> WrongTrace(const Stroke& stroke, std::string_view how, uint64_t seed) const {
    if (stroke.empty()) return {};
    const float length = PolylineLength(stroke);
    float bulge = 0;
    for (const Vec2& p : stroke)
      bulge = std::max(bulge, DistanceToSegment(p, stroke.front(), stroke.back()));
    if (how == "reversed" && length > 3 * judge->maxError)
      return tracing_test::ReversedTrace(stroke, seed);
    if (how == "scribble" && length > 0.3f) return tracing_test::ScribbleTrace(stroke, seed);
    if (how == "straight" && bulge > 1.5f * judge->maxError)
      return tracing_test::StraightDrag(stroke);
    return {};
  }

  drive::Driver driver;
  Ref<DynamicFreeTracing> judge;
  int finished = 0;
  int wrong = 0;
  int tried = 0;
};

TEST_F(TracingTest, PrintLettersAreTracedByAChildAndRefuseWrongTraces) {
  Check(PrintGlyphs());
}

TEST_F(TracingTest, ScriptLettersAreTracedByAChildAndRefuseWrongTraces) {
  Check(ScriptGlyphs());
}

TEST_F(TracingTest, DigitsAndShapesAreTracedByAChildAndRefuseWrongTraces) {
  Check(DigitAndShapeGlyphs());
}

}  // namespace
}  // namespace brinko
