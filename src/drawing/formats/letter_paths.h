#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawing/engine/strokes.h"

/// Letter-path files: the patterns that children trace, every letter of every writing style and
/// every tracing shape, each stroke a chain of cubic Bézier segments sampled into points.
///
/// The file is a sequence of words separated by any white space: the version "BRINKOB3PATH00",
/// the number of strokes, then for each stroke the number of its segments followed by four points
/// (x y) for each segment: start, first control, second control, end. Numbers are written with "."
/// whatever the device's language. A text that begins otherwise is read as a stroke text.
///
/// They are built-in text resources (".txt") under "Challenges/Patterns/", found with the variants
/// for the country, product and language that `WordAssets::GetLetterPatternVariant` tries.
namespace brinko::LetterPaths {

inline constexpr std::string_view curVersion = "BRINKOB3PATH00";
/// Samples for each segment: every reader in the app takes 10.
inline constexpr int kResolution = 10;

/// Each stroke of N segments gives N * resolution + 1 points; one of no segments is left out.
/// Throws `StrokeFormatError` on a word that is not a number or a text that ends too soon.
Pattern LoadCurve(std::string_view text, int resolution = kResolution);
/// `LoadCurve` after the version word, and otherwise the stroke text (with a warning).
Pattern LoadCurveWithFallback(std::string_view text, int resolution = kResolution);

/// The pattern at a resource path (without extension), in its most specific variant. Absent, and
/// logged, when no variant exists or it cannot be read.
std::optional<Pattern> LoadPattern(std::string_view path);

/// Whether a letter takes the upper-case file: its first character is from A to Z.
bool IsUpperCase(std::string_view letter);
/// The letter as file names write it: lower case, with ñ and Ñ as "nn".
std::string FileLetter(std::string_view letter);

/// The resource paths of the patterns in use.
std::string PrintLetterPath(std::string_view letter);
enum class CursiveEdition { OwnProduct, PartnerWorkbook, Other };
std::string CursiveLetterPath(std::string_view letter, CursiveEdition edition);
std::string ScriptLetterPath(std::string_view letter);
std::string ShapePath(std::string_view shape);
std::string NumberPath(std::string_view number);

}  // namespace brinko::LetterPaths
