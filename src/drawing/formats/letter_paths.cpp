/*
 * Reads letter patterns from text and builds the paths under which they are stored. `LoadPattern`
 * fetches the text, and its first token decides the format: a match with `curVersion` is read as
 * Bezier curves and sampled into points, anything else goes to the plain point reader. Both
 * readers throw the same error type, which `LoadPattern` alone turns into an empty result. The
 * path functions share `IsUpperCase` and `FileLetter`, so a letter's case is carried by a folder
 * or a suffix, not by the letter in the file name.
 */
#include "drawing/formats/letter_paths.h"

#include <exception>

#include "content/word_assets.h"
#include "core/glyphs.h"
#include "core/string_token_reader.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace brinko::LetterPaths {
namespace {

class Tokens final {
 public:
  explicit Tokens(std::string_view text) : reader(text) {}

  int Count() {
    const std::string token = Next("a count");
    const std::optional<int> count = ParseInt(token);
    if (!count || *count < 0)
      throw StrokeFormatError(fmt::format("\"{}\" is not a count of a letter path", token));
    return *count;
  }

  float Number() {
    const std::string token = Next("a number");
    const std::optional<float> number = ParseFloat(token);
    if (!number) throw StrokeFormatError(fmt::format("\"{}\" is not a number", token));
    return *number;
  }

  Vec2 Point() {
    const float x = Number();
    return {x, Number()};
  }

  std::string Next(std::string_view expected) {
    std::string token = reader.ReadNext();
    // An empty token is taken as the end of the text, so a shortened file fails here instead of
    // yielding zeros.
    if (token.empty())
      throw StrokeFormatError(fmt::format("a letter path ends where {} was due", expected));
    return token;
  }

 private:
  StringTokenReader reader;
};

// Reads four control points from `segment` on. f = 0 gives the first of them; f = 0.5 weighs them
// 1/8, 3/8, 3/8 and 1/8.
Vec2 Bezier(const Vec2* segment, float f) {
  const float g = 1 - f;
  return g * g * g * segment[0] + 3 * f * g * g * segment[1] + 3 * f * f * g * segment[2] +
         f * f * f * segment[3];
}

}  // namespace

Pattern LoadCurve(std::string_view text, int resolution) {
  Tokens tokens(text);
  // The version is skipped without a check; `LoadCurveWithFallback` compares it before calling.
  tokens.Next("the version");
  const int strokes = tokens.Count();
  Pattern pattern;
  for (int stroke = 0; stroke < strokes; ++stroke) {
    const int segments = tokens.Count();
    // A stroke without segments is dropped, so the pattern may hold fewer strokes than the text
    // announces. It also keeps `controls.back()` below from reading an empty list.
    if (segments == 0) continue;
    std::vector<Vec2> controls(static_cast<size_t>(4 * segments));
    for (Vec2& point : controls)
      point = tokens.Point();
    Stroke& points = pattern.emplace_back();
    for (int segment = 0; segment < segments; ++segment) {
      // f stops short of 1 because the next segment's start supplies that point, and the last
      // control point closes the stroke. Two segments at resolution 10 give 2 * 10 + 1 = 21
      // points.
      for (int k = 0; k < resolution; ++k) {
        points.push_back(Bezier(&controls[static_cast<size_t>(4 * segment)],
                                static_cast<float>(k) / static_cast<float>(resolution)));
      }
    }
    points.push_back(controls.back());
  }
  return pattern;
}

Pattern LoadCurveWithFallback(std::string_view text, int resolution) {
  // The version is read through a reader of its own, so `LoadCurve` still starts at the beginning
  // of the text.
  if (StringTokenReader(text).ReadNext() == curVersion) return LoadCurve(text, resolution);
  LogWarning("path version string invalid, trying to load point array");
  return DStrokes::readStroke(text);
}

std::optional<Pattern> LoadPattern(std::string_view path) {
  const Asset<TextAsset> text = WordAssets::GetLetterPatternVariant(path);
  if (!text) return std::nullopt;
  // A missing text and an unreadable one both give an empty result, but only the second is logged
  // here. Exceptions of other types pass through to the caller.
  try {
    return LoadCurveWithFallback(text->text);
  } catch (const StrokeFormatError& error) {
    LogError("The pattern {} cannot be read: {}", path, error.what());
    return std::nullopt;
  }
}

// Looks at the first byte alone, so "NN" is upper case and "nn" is not.
bool IsUpperCase(std::string_view letter) {
  return !letter.empty() && letter.front() >= 'A' && letter.front() <= 'Z';
}

std::string FileLetter(std::string_view letter) {
  // These spellings share one ASCII file name. The case is lost here, so callers must take it from
  // the original letter.
  if (letter == "ñ" || letter == "Ñ" || letter == "NN") return "nn";
  return AsciiLower(letter);
}

std::string PrintLetterPath(std::string_view letter) {
  return (IsUpperCase(letter) ? Glyphs::kLettersPatternsUppercasePath
                              : Glyphs::kLettersPatternsLowercasePath) +
         FileLetter(letter);
}

// "B" in the `OwnProduct` edition gives the file "b_upper_cursive" in the folder "Letters
// Cursive".
std::string CursiveLetterPath(std::string_view letter, CursiveEdition edition) {
  const std::string file =
      FileLetter(letter) + (IsUpperCase(letter) ? "_upper" : "_lower") + "_cursive";
  switch (edition) {
    case CursiveEdition::OwnProduct:
      return "Challenges/Patterns/Letters/Letters Cursive/" + file;
    case CursiveEdition::PartnerWorkbook:
      return "Challenges/Patterns/Letters/Letters Cursive TQ/" + file;
    // This edition gets the bare file name, with no folder before it.
    case CursiveEdition::Other:
      break;
  }
  return file;
}

std::string ScriptLetterPath(std::string_view letter) {
  return "Challenges/Patterns/Letters/Letters Script/" + FileLetter(letter) +
         (IsUpperCase(letter) ? "_upper" : "_lower") + "_script";
}

std::string ShapePath(std::string_view shape) {
  return Glyphs::kShapesPatternsPath + std::string(shape);
}

std::string NumberPath(std::string_view number) {
  return Glyphs::kNumbersPatternsPath + std::string(number);
}

}  // namespace brinko::LetterPaths
