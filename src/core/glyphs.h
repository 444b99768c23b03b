#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/text.h"

/// The letters, digits and shapes that the games teach.
namespace brinko::Glyphs {

inline constexpr char kLettersPatternsUppercasePath[] =
    "Challenges/Patterns/Letters/Letters Uppercase/";
inline constexpr char kLettersPatternsLowercasePath[] =
    "Challenges/Patterns/Letters/Letters Lowercase/";
inline constexpr char kNumbersPatternsPath[] = "Challenges/Patterns/Numbers/";
inline constexpr char kShapesPatternsPath[] = "Challenges/Patterns/Shapes/";

/// The capitals of the app's language; only Spanish has Ñ.
std::vector<Text> GetAllLetters();
std::vector<int> GetAllNumbers();
std::vector<int> GetAllShapes();
/// How many sides a shape has; absent for an unknown one.
std::optional<int> GetNumberSegmentShape(int shape);

/// A number of up to two digits for the number font, which keeps its schoolbook 4, 7 and 9 under
/// other characters.
Text GetStringNumber(const Text& number);
/// In lower case, and without the accent of á, ã, é, í, ó or ú.
Text ReviewLetterAcent(const Text& letter);
/// Whether the letter is one that Portuguese has and Spanish has not.
bool HaveSymbolPT(const Text& letter);
/// In lower case, with a capital to each word.
Text GetLetterCapital(const Text& text);

}  // namespace brinko::Glyphs
